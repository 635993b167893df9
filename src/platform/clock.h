// The time of day for report date lines, injectable so tests fix it.
#pragma once

namespace zuv {

struct DateTime {
    int year = 2000, month = 1, day = 1, hour = 0, minute = 0, second = 0;
};

class Clock {
  public:
    virtual ~Clock() = default;
    virtual DateTime now() const = 0;
};

// The machine's local time.
class SystemClock : public Clock {
  public:
    DateTime now() const override;
};

// A clock that always tells the same time.
class FixedClock : public Clock {
  public:
    explicit FixedClock(DateTime t) : t_(t) {}
    DateTime now() const override { return t_; }

  private:
    DateTime t_;
};

}  // namespace zuv
