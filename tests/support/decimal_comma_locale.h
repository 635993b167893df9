// A locale that writes and reads numbers with a decimal comma, set for the
// whole process while the object lives, as the windows run under such a
// user's locale (QApplication sets the one of the environment), and the
// locale before it set again afterwards. The C library's number functions
// (strtod, std::stod, printf) then take "1,5" and write "1,5"; the
// program's own numbers must not change with it.
//
//   DecimalCommaLocale comma;
//   if (!comma.isSet()) GTEST_SKIP() << DecimalCommaLocale::kMissing;
#pragma once

#include <clocale>
#include <cstring>
#include <string>

namespace zuv::test {

class DecimalCommaLocale {
  public:
    static constexpr const char* kMissing =
        "no locale with a decimal comma is installed (de_DE.UTF-8 or fr_FR.UTF-8); "
        "scripts/install-deps.sh generates them";

    DecimalCommaLocale() {
        const char* before = std::setlocale(LC_ALL, nullptr);
        saved_ = before ? before : "C";
        for (const char* name : {"de_DE.UTF-8", "fr_FR.UTF-8", "de_DE.utf8", "fr_FR.utf8"}) {
            if (std::setlocale(LC_ALL, name) &&
                std::strcmp(std::localeconv()->decimal_point, ",") == 0) {
                set_ = true;
                return;
            }
        }
        std::setlocale(LC_ALL, saved_.c_str());
    }
    ~DecimalCommaLocale() { std::setlocale(LC_ALL, saved_.c_str()); }
    DecimalCommaLocale(const DecimalCommaLocale&) = delete;
    DecimalCommaLocale& operator=(const DecimalCommaLocale&) = delete;

    // Whether a locale with a decimal comma is in force.
    bool isSet() const { return set_; }

  private:
    std::string saved_;
    bool set_ = false;
};

}  // namespace zuv::test
