// The fatigue check driver: the largest wave with the screening of every
// wave-loaded member, the summary codes, and the equivalent-cycle check per
// wave-height rank of the members the screening recorded.
#include "design/fatigue/hirou_driver.h"

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "data/not_computed.h"
#include "data/number_text.h"
#include "data/room_layout.h"
#include "design/fatigue/fatigue_life.h"
#include "design/fatigue/hirou.h"
#include "design/fatigue/k5_sections.h"
#include "platform/runtime_error.h"

namespace zuv::design::fatigue {

using data::DesignData;
using data::FormatKeta;
using data::HirouMageBlock;
using data::HirouSendanBlock;
using data::ReportFile;
using namespace data::codes;

namespace {

constexpr int kWall = HirouBuzaiKbn::Sokuheki;
constexpr int kRanks = 15;

// Marks of the screening per member line.
constexpr int kMarkCon = 1;  // concrete under bending
constexpr int kMarkTek = 2;  // bars under bending
constexpr int kMarkSen = 4;  // footing shear

// The slab and footing loads kept per wave-height rank (the load table of
// the rank, HirouOuryoku(a, b, c, m) of rank r).
class KajuuRank {
  public:
    double& operator()(int a, int b, int c, int m, int r) {
        if (a < 1 || a > 2 || b < 1 || b > 2 || c < 1 || c > 3 || m < 0 || m > 11 || r < 1 ||
            r > kRanks)
            throw RuntimeError(ErrorKind::SubscriptOutOfRange, "HirouKajuuRank");
        return v_[((((r - 1) * 12 + m) * 3 + (c - 1)) * 2 + (b - 1)) * 2 + (a - 1)];
    }

  private:
    std::vector<double> v_ = std::vector<double>(kRanks * 12 * 3 * 2 * 2, 0.0);
};

// The life that governs the shear fatigue of a footing face: the smaller of
// the concrete's (X) and the shear reinforcement's (Y), a life without a
// stress range counting for none. The stirrups are followed as far as the
// concrete: a face whose stirrups tire first is recorded and judged by them
// too (by Miner's rule, under the shear table).
double senJumyou(double X, double Y) {
    if (classifyJumyou(X) == JumyouKbn::NoRange) return Y;
    if (classifyJumyou(Y) == JumyouKbn::NoRange) return X;
    return std::min(X, Y);
}

class Hirou {
  public:
    Hirou(DesignData& d, ReportFile& r, int dir, HirouSections& s)
        : d_(d), r_(r), dir_(dir), s_(s) {}

    void run() {
        clearRecords();
        introduction();
        sokuheki();
        const bool slab = !(dir_ == HoukouKbn::Teitou &&
                            d_.TeitouTeibanShouryakuSw == TeitouTeibanShouryaku::Shouryaku);
        if (slab) {
            n_ = data::Get_Shitsusuu(d_, dir_);
            teibanFooting();
        }
        if (!summary()) return;
        if (d_.HirouGairyokuSw == HirouGairyokuKbn::Siyou || firstRank() == 0) {
            noRankCheck();
            return;
        }
        ranks();
    }

  private:
    // ---------------------------------------------------------------------
    // The largest wave

    void clearRecords() {
        for (int i = 0; i <= 4; ++i)
            for (int j = 0; j <= 2; ++j) d_.HirouKekka(i, j) = {};
        for (int i = 0; i <= 2; ++i)
            for (int j = 0; j <= 2; ++j) {
                d_.HirouKekka2(i, j) = {};
                d_.HirouFooting(i, j) = {};
                for (int s = 0; s <= 3; ++s) {
                    d_.HirouWork1(i, j, s) = 0;
                    d_.HirouWork2(i, j, s) = 0;
                    d_.HirouWork3(i, j, s) = 0;
                }
            }
        for (int m = 0; m <= 11; ++m) d_.HirouMember(m) = {};
    }

    bool hasFooting() const { return d_.FootingData(dir_).Kbn != FootingKbn::Nashi; }

    void introduction() {
        r_.pageBlock("Hirou00.pfm");
        r_.field(0, " 波力を受ける部材(" + WallName(d_, dir_) +
                        (hasFooting() ? "、底版、フーチング)" : "、底版)") + "について検討する");
    }

    void sokuheki() {
        Out_HirouKajuuSokuheki(d_, r_, dir_);
        if (d_.HirouGairyokuSw == HirouGairyokuKbn::Siyou)
            r_.block("1行.pfm");
        else
            r_.pageBlock("1行.pfm");
        wallOrRoom(kWall, HirouReport::Write);
        screenMage(kWall);
    }

    // Moments, stresses and lives of the side wall or a room with their
    // report sections.
    void wallOrRoom(int m, HirouReport mode) {
        s_.kajuuMatome(d_, r_, m, dir_);
        Cal_HirouMoment(d_, &r_, m, mode, dir_);
        s_.jumyou(d_, m, dir_);
        if (mode == HirouReport::Write)
            for (int a = 1; a <= 2; ++a)
                for (int j = 1; j <= 2; ++j)
                    if (d_.HirouKekka2(a, j).MiKeisan) bendingNotComputed(m);
        s_.hekiTeiban(d_, r_, m, dir_);
    }

    // A member line a check point of which has bars without area (the bar
    // table lacks them): its bending fatigue was not checked there, and it
    // cannot pass.
    void bendingNotComputed(int m) {
        noBendingLife_[m] = true;
        notMade(m, HirouHanteiKbn::MiKeisan);
    }

    // Member line m has a check that could not be made, for the reason
    // `code` (HirouHanteiKbn::MiKeisan, KajuuNashi); the first reason met
    // stays.
    void notMade(int m, int16_t code) {
        if (notMade_[m] == 0) notMade_[m] = code;
    }

    int footingLine(int side) const { return side == 1 ? HirouBuzaiKbn::UmiFooting : n_ + 1; }

    void teibanFooting() {
        r_.heading(1, hasFooting() ? "底版、フーチング" : "底版");
        r_.pageBlock("2行.pfm");
        r_.field(1, "  設計荷重の計算");
        if (!Out_HirouKajuuTeiban(d_, r_, dir_)) {
            // Without the serviceability loads of H.W.L the slab and the
            // footings cannot be checked; they must not pass unchecked.
            r_.block("2行.pfm");
            r_.field(1, "  H.W.L時の使用時設計荷重が求められていないため、底版" +
                            std::string(hasFooting() ? "、フーチング" : "") +
                            "の疲労限界状態の検討はできない。");
            for (int m = 1; m <= n_; ++m) notMade(m, HirouHanteiKbn::KajuuNashi);
            for (int side = 1; side <= 2; ++side)
                if (footingExists(d_, side, dir_))
                    notMade(footingLine(side), HirouHanteiKbn::KajuuNashi);
            return;
        }
        for (int m = 1; m <= n_; ++m) {
            if (m == 1 && d_.HirouGairyokuSw == HirouGairyokuKbn::Siyou) {
                r_.block("2行.pfm");
                r_.field(1, "底版" + HeyaName(m, dir_));
            } else {
                r_.pageBlock("3行.pfm");
                r_.field(2, "底版" + HeyaName(m, dir_));
            }
            wallOrRoom(m, HirouReport::Write);
            keepLoads(m, m, 1, 3, 1);
            screenMage(m);
        }
        if (hasFooting()) footings();
    }

    void sectionForceHead() {
        r_.pageBlock("2行.pfm");
        r_.field(1, " 断面力の計算");
        r_.block("Mﾌ1.pfm");
        if (d_.FootingSendanDanmen != SendanDanmenKbn::Hekimen) r_.block("Mﾌ5.pfm");
        if (d_.FootingSendanDanmen == SendanDanmenKbn::Shihousho) r_.block("Mﾌ3.pfm");
    }

    void stateBlock(const char* tpl) {
        if (d_.FootingSendanDanmen == SendanDanmenKbn::Shihousho)
            r_.pageBlock(tpl);
        else
            r_.block(tpl);
    }

    // False when the face could not be checked.
    bool shearFace(int f, int side) {
        // A face whose bars have no tabulated area gets no result: its record
        // stays empty (no life) rather than keeping an earlier rank's values.
        d_.HirouFooting(f, side) = {};
        // The footing's depths and results are those of its cells in set 0.
        // A face whose checks the member design could not make (bars the
        // bar table lacks) is not tried: the run names it once.
        const data::RebarCell cell{f, side, HaikinIchi::Footing, 0};
        const bool checked = data::checksMade(d_, cell) &&
                             s_.niSFu(d_, cell, d_.HaikinKei(f, side, HaikinIchi::Footing, dir_),
                                      d_.HaikinKei2(f, side, HaikinIchi::Footing, dir_),
                                      d_.SendanHokyou(side), dir_);
        s_.footingSendan(d_, r_, cell, dir_);
        return checked;
    }

    static const char* faceName(int f, int side) {
        if (side == 1) return f == 1 ? "  港外側フーチング上側" : "  港外側フーチング下側";
        return f == 1 ? "  港内側フーチング上側" : "  港内側フーチング下側";
    }

    void footings() {
        std::vector<int> sides;
        for (int side = 1; side <= 2; ++side)
            if (footingExists(d_, side, dir_)) sides.push_back(side);
        r_.heading(1, "フーチング");
        r_.pageBlock("1行.pfm");
        for (int side : sides) s_.kajuuMatome(d_, r_, footingLine(side), dir_);

        sectionForceHead();
        for (int side : sides) {
            const int m = footingLine(side);
            stateBlock("3行.pfm");
            r_.field(1, side == 1 ? " 港外側フーチング" : " 港内側フーチング");
            r_.field(2, "  波の山");
            Cal_HirouFootingDanmen(d_, r_, HirouJoutaiKbn::Yama, m, dir_);
            stateBlock("2行.pfm");
            r_.field(1, "  波の谷");
            Cal_HirouFootingDanmen(d_, r_, HirouJoutaiKbn::Tani, m, dir_);
            stateBlock("2行.pfm");
            r_.field(1, "  静穏時");
            Cal_HirouFootingDanmen(d_, r_, HirouJoutaiKbn::Seion, m, dir_);
        }

        r_.pageBlock("3行.pfm");
        r_.field(1, " 断面力のまとめ");
        for (int side : sides) s_.footingMatome(d_, r_, footingLine(side), dir_);
        for (int side : sides) {
            s_.jumyouF(d_, footingLine(side), dir_);
            if (d_.HirouKekka2(1, side).MiKeisan) bendingNotComputed(footingLine(side));
        }
        for (int side : sides) s_.footingMage(d_, r_, footingLine(side), dir_);

        for (int side : sides)
            for (int f = 1; f <= 2; ++f) {
                r_.pageBlock("4行.pfm");
                if (f == 1 && side == sides.front()) r_.field(2, " せん断力に対する疲労寿命");
                r_.field(3, faceName(f, side));
                // A footing with a face left unchecked in shear cannot pass.
                if (shearFace(f, side)) continue;
                unchecked_[side][f] = true;
                notMade(footingLine(side), HirouHanteiKbn::MiKeisan);
            }
        keepLoads(0, n_ + 1, 1, 3, 1);
        for (int side : sides) screenFooting(side);
    }

    void keepLoads(int mFirst, int mLast, int cFirst, int cLast, int rank) {
        for (int m = mFirst; m <= mLast; ++m)
            for (int c = cFirst; c <= cLast; ++c)
                for (int a = 1; a <= 2; ++a)
                    for (int b = 1; b <= 2; ++b)
                        kept_(a, b, c, m, rank) = d_.HirouOuryoku(a, b, c, m);
    }

    // The rank loads of a member back into the load table: crest and trough
    // of the rank, calm of the largest wave.
    void restoreLoads(int m, int rank) {
        for (int a = 1; a <= 2; ++a)
            for (int b = 1; b <= 2; ++b) {
                for (int c = 1; c <= 2; ++c) d_.HirouOuryoku(a, b, c, m) = kept_(a, b, c, m, rank);
                d_.HirouOuryoku(a, b, 3, m) = kept_(a, b, 3, m, 1);
            }
    }

    // ---------------------------------------------------------------------
    // Screening: the check with the smallest life not above 2×10^6 of each
    // block (of equal lives the later one); a life of 1 or less (failure at
    // once) is recorded too, a check without stress range never.

    static void recordMage(HirouMageBlock& B, const data::HirouKekka2Rec& K, int a, int j, int k) {
        B.Rank = 1;
        B.Dir = static_cast<int16_t>(a);
        B.Ten = static_cast<int16_t>(j);
        B.Kentou = static_cast<int16_t>(k);
        B.SigmaR(1) = K.SigmaR(k);
        B.SigmaP = K.SigmaP(k);
        B.SigmaPk(1) = K.SigmaP(k);
        B.N(1) = K.N(k);
        if (k >= 3) B.Alpha = K.Alpha(k);
    }

    void screenCheck(int m, const data::HirouKekka2Rec& K, int a, int j, int k, double& conMin,
                     double& tekMin) {
        // A check point without stresses (bars without area) has no life to
        // record; its member is not checked (bendingNotComputed).
        if (K.MiKeisan) return;
        const double X = K.N(k);
        if (!jumyouGoverns(X)) return;
        double& min = k <= 2 ? conMin : tekMin;
        if (X > min) return;
        min = X;
        recordMage(k <= 2 ? d_.HirouMember(m).Con : d_.HirouMember(m).Tek, K, a, j, k);
    }

    void screenMage(int m) {
        double conMin = kHirouGendo, tekMin = kHirouGendo;
        for (int a = 1; a <= 2; ++a)
            for (int j = 1; j <= 2; ++j)
                for (int k = 1; k <= 4; ++k)
                    screenCheck(m, d_.HirouKekka2(a, j), a, j, k, conMin, tekMin);
    }

    // Footing side s: bending as a wall with Dir 1 and Ten s; shear by the
    // face whose concrete or shear reinforcement has the smaller life. A face
    // without a life (no stress range, or no result because its bars have no
    // tabulated area) is never recorded; a footing with a face of the latter
    // kind is not judged (HirouHanteiKbn::MiKeisan) unless a check made fails.
    void screenFooting(int side) {
        const int m = footingLine(side);
        double conMin = kHirouGendo, tekMin = kHirouGendo, senMin = kHirouGendo;
        for (int k = 1; k <= 4; ++k)
            screenCheck(m, d_.HirouKekka2(1, side), 1, side, k, conMin, tekMin);
        for (int f = 1; f <= 2; ++f) {
            const auto& F = d_.HirouFooting(f, side);
            const double G = senJumyou(F.N, F.Nw);
            if (!jumyouGoverns(G) || G > senMin) continue;
            senMin = G;
            HirouSendanBlock& B = d_.HirouMember(m).Sen;
            B.Rank = 1;
            B.Dir = 1;
            B.Gawa = static_cast<int16_t>(side);
            B.Men = static_cast<int16_t>(f);
            B.Vrd(1) = F.Vrd;
            B.Vpd = F.Vpd;
            B.Vcd = F.Vcd;
            B.N(1) = F.N;
            B.Nw(1) = F.Nw;
        }
    }

    // ---------------------------------------------------------------------
    // Summary codes; false when the check ends here.

    int marksOf(int m, bool footing) const {
        const auto& M = d_.HirouMember(m);
        int f = 0;
        if (M.Con.Rank > 0) f |= kMarkCon;
        if (M.Tek.Rank > 0) f |= kMarkTek;
        if (footing && M.Sen.Rank > 0) f |= kMarkSen;
        return f;
    }

    bool anyNotMade() const {
        return std::any_of(std::begin(notMade_), std::end(notMade_), [](int16_t c) { return c; });
    }

    bool summary() {
        // A member a check of which could not be made is neither satisfied
        // nor failed: it is not judged (the reason as its code), unless a
        // check that was made fails (marked below, OUT).
        for (int m = 0; m <= 11; ++m) {
            marks_[m] = 0;
            d_.HirouHantei(m, dir_) =
                static_cast<double>(notMade_[m] != 0 ? notMade_[m] : HirouHanteiKbn::OK);
            d_.HirouHantei2(m, dir_) = static_cast<double>(HirouHanteiKbn::Nashi);
        }
        bool any = false;
        const auto mark = [&](int m, bool footing) {
            marks_[m] = marksOf(m, footing);
            if (marks_[m] > 0) {
                d_.HirouHantei(m, dir_) = static_cast<double>(HirouHanteiKbn::OUT);
                any = true;
            }
        };
        mark(kWall, false);
        if (n_ > 0) {
            const int first = footingExists(d_, 1, dir_) ? 0 : 1;
            const int last = footingExists(d_, 2, dir_) ? n_ + 1 : n_;
            for (int m = first; m <= last; ++m) mark(m, m == 0 || m == n_ + 1);
        }
        if (!any && !anyNotMade()) {
            r_.pageBlock("2行.pfm");
            r_.field(1, "すべての部材で2×10$U6$Zを上回り、疲労限界状態に対する検討は不要である。");
        }
        return any;
    }

    // ---------------------------------------------------------------------
    // The check per wave-height rank

    // The first rank after the largest wave with cycles (0: none).
    int firstRank() const {
        for (int r = 2; r <= kRanks; ++r)
            if (d_.NamiHirou(dir_).Ti(r, 0) > 0) return r;
        return 0;
    }
    bool rankTaken(int r) const { return d_.NamiHirou(dir_).Ti(r, 0) > 0; }
    std::string rankText(int r) const {
        return "  波高ランク  " + FormatKeta(7, 3, d_.NamiHirou(dir_).Ti(r, 1)) + "m";
    }

    // Collects rank r into a block while its life stays at or below 2×10^6
    // (failure at once included). A rank without a stress range stays too: it
    // adds no damage of its own, and a smaller wave further down the table may
    // still add cycles. The first rank above 2×10^6 finishes the block and is
    // kept as the extra rank.
    template <class Block, class Store>
    static void collect(Block& B, bool& finished, int r, double governing, Store store) {
        if (finished) return;
        if (classifyJumyou(governing) != JumyouKbn::Long) {
            B.Rank = static_cast<int16_t>(r);
            store();
            return;
        }
        finished = true;
        B.RankNext = static_cast<int16_t>(r);
        store();
    }

    void updateMage(HirouMageBlock& B, bool& finished, int r) {
        const auto& K = d_.HirouKekka2(B.Dir, B.Ten);
        const double X = K.N(B.Kentou);
        collect(B, finished, r, X, [&] {
            B.SigmaR(r) = K.SigmaR(B.Kentou);
            B.SigmaPk(r) = K.SigmaP(B.Kentou);
            B.N(r) = X;
        });
    }

    void updateSen(HirouSendanBlock& B, bool& finished, int r) {
        const auto& F = d_.HirouFooting(B.Men, B.Gawa);
        collect(B, finished, r, senJumyou(F.N, F.Nw), [&] {
            B.Vrd(r) = F.Vrd;
            B.N(r) = F.N;
            B.Nw(r) = F.Nw;
        });
    }

    // The rooms and the footing lines the screening recorded.
    std::vector<int> markedRooms() const {
        std::vector<int> rooms;
        for (int m = 1; m <= n_; ++m)
            if (marks_[m]) rooms.push_back(m);
        return rooms;
    }
    std::vector<int> markedFootings() const {
        std::vector<int> foots;
        for (int side = 1; side <= 2; ++side)
            if (n_ > 0 && footingExists(d_, side, dir_) && marks_[footingLine(side)])
                foots.push_back(footingLine(side));
        return foots;
    }

    // One line per recorded member: the wall, the rooms, the footings.
    void markedMemberLines() {
        const auto member = [&](const std::string& name) {
            r_.block("1行.pfm");
            r_.field(0, "  " + name);
        };
        if (marks_[kWall]) member(WallName(d_, dir_));
        for (int m : markedRooms()) member("底版" + HeyaName(m, dir_));
        for (int m : markedFootings())
            member(m == HirouBuzaiKbn::UmiFooting ? "港外側フーチング" : "港内側フーチング");
    }

    // The check ends with the largest wave although it recorded members: the
    // report says so and why, naming them, instead of stopping after the
    // last section as if nothing were left (those members keep OUT under the
    // largest wave and no verdict by equivalent cycles).
    void noRankCheck() {
        r_.pageBlock("2行.pfm");
        r_.field(1, "  最大波高で2×10$U6$Z以下になった、");
        markedMemberLines();
        r_.block("1行.pfm");
        r_.field(0, d_.HirouGairyokuSw == HirouGairyokuKbn::Siyou
                        ? "  については、疲労限界の外力に使用時の設計荷重を用いているため、"
                        : "  については、最大波高のほかに繰り返し回数のある波高ランクがないため、");
        r_.block("1行.pfm");
        r_.field(0, "  等価繰り返し回数を用いた検討は行っていない。");
    }

    void ranks() {
        const int r0 = firstRank();
        const std::vector<int> rooms = markedRooms();
        const std::vector<int> foots = markedFootings();

        r_.heading(1, "各波高ランクの検討");
        r_.pageBlock("3行.pfm");
        r_.field(1, "疲労限界各波高ランクでの検討");
        r_.field(2, "  最大波高で2×10$U6$Z以下になった、");
        markedMemberLines();
        r_.block("1行.pfm");
        r_.field(0, "  について等価繰り返し回数を用いて検討を行う。");

        if (marks_[kWall]) rankWall(r0);
        if (!rooms.empty() || !foots.empty()) rankLoads(r0, !rooms.empty(), !foots.empty());
        for (int m : rooms) rankRoom(m, r0);
        for (int m : foots) rankFooting(m, r0);
    }

    void rankWall(int r0) {
        r_.heading(2, "側壁");
        auto& M = d_.HirouMember(kWall);
        bool conDone = !(marks_[kWall] & kMarkCon), tekDone = !(marks_[kWall] & kMarkTek);
        for (int r = r0; r <= kRanks; ++r) {
            if (!rankTaken(r)) continue;
            r_.pageBlock("3行.pfm");
            if (r == r0) r_.field(0, " " + WallName(d_, dir_));
            r_.field(1, rankText(r));
            r_.field(2, "    i) 波の山作用時");
            Cal_HirouSokuhekiYama(d_, r_, r, dir_);
            r_.pageBlock("3行.pfm");
            r_.field(2, "   ii) 波の谷作用時");
            Cal_HirouSokuhekiTani(d_, r_, r, dir_);
            r_.pageBlock("1行.pfm");
            wallOrRoom(kWall, HirouReport::Silent);
            updateMage(M.Con, conDone, r);
            updateMage(M.Tek, tekDone, r);
            if (conDone && tekDone) break;
        }
        judge(kWall, false);
    }

    void rankLoads(int r0, bool rooms, bool foots) {
        const char* what = rooms && foots ? "底版、フーチング" : (rooms ? "底版" : "フーチング");
        r_.heading(2, std::string(what) + "荷重");
        for (int r = r0; r <= kRanks; ++r) {
            if (!rankTaken(r)) continue;
            r_.pageBlock("4行.pfm");
            if (r == r0) {
                r_.field(0, std::string(" ") + what);
                r_.field(1, "  各波高ランクの荷重計算を行う");
            }
            r_.field(2, rankText(r));
            r_.field(3, "   i) 波の山作用時");
            Cal_HirouTeibanJoutai(d_, r_, r, HirouJoutaiKbn::Yama, dir_);
            r_.pageBlock("3行.pfm");
            r_.field(2, "   ii) 波の谷作用時");
            Cal_HirouTeibanJoutai(d_, r_, -r, HirouJoutaiKbn::Tani, dir_);
            keepLoads(0, n_ + 1, 1, 2, r);
        }
    }

    void rankRoom(int m, int r0) {
        r_.heading(2, "底版" + HeyaName(m, dir_) + "の検討");
        auto& M = d_.HirouMember(m);
        bool conDone = !(marks_[m] & kMarkCon), tekDone = !(marks_[m] & kMarkTek);
        for (int r = r0; r <= kRanks; ++r) {
            if (!rankTaken(r)) continue;
            restoreLoads(m, r);
            r_.pageBlock("2行.pfm");
            if (r == r0) r_.field(0, " 底版");
            r_.field(1, rankText(r) + "の検討");
            wallOrRoom(m, HirouReport::Silent);
            updateMage(M.Con, conDone, r);
            updateMage(M.Tek, tekDone, r);
            if (conDone && tekDone) break;
        }
        judge(m, false);
    }

    void rankFooting(int m, int r0) {
        const int side = m == HirouBuzaiKbn::UmiFooting ? 1 : 2;
        r_.heading(2, side == 1 ? "港外側フーチングの検討" : "港内側フーチングの検討");
        auto& M = d_.HirouMember(m);
        const int marks = marks_[m];
        bool conDone = !(marks & kMarkCon), tekDone = !(marks & kMarkTek),
             senDone = !(marks & kMarkSen);
        for (int r = r0; r <= kRanks; ++r) {
            if (!rankTaken(r)) continue;
            restoreLoads(m, r);
            r_.pageBlock("2行.pfm");
            if (r == r0) r_.field(0, " フーチング");
            r_.field(1, rankText(r) + "の検討");
            s_.kajuuMatome(d_, r_, m, dir_);

            sectionForceHead();
            stateBlock("3行.pfm");
            r_.field(1, "  波の山");
            r_.field(2, "    モーメント、せん断力");
            Cal_HirouFootingDanmen(d_, r_, HirouJoutaiKbn::Yama, m, dir_);
            stateBlock("3行.pfm");
            r_.field(1, "  波の谷");
            r_.field(2, "    モーメント、せん断力");
            Cal_HirouFootingDanmen(d_, r_, HirouJoutaiKbn::Tani, m, dir_);

            r_.pageBlock("3行.pfm");
            r_.field(1, " 断面力のまとめ");
            s_.footingMatome(d_, r_, m, dir_);
            if (marks & (kMarkCon | kMarkTek)) {
                s_.jumyouF(d_, m, dir_);
                s_.footingMage(d_, r_, m, dir_);
            }
            if (marks & kMarkSen) {
                const int f = M.Sen.Men, s = M.Sen.Gawa;
                if (f == 1 && s == 1) {
                    r_.pageBlock("4行.pfm");
                    r_.field(2, " せん断力に対する疲労寿命");
                    r_.field(3, faceName(f, s));
                } else {
                    r_.pageBlock("3行.pfm");
                    r_.field(2, faceName(f, s));
                }
                shearFace(f, s);
            }
            updateMage(M.Con, conDone, r);
            updateMage(M.Tek, tekDone, r);
            if (marks & kMarkSen) updateSen(M.Sen, senDone, r);
            if (conDone && tekDone && senDone) break;
        }
        judge(m, true);
    }

    // A block whose collected ranks hold a failure at once is not satisfied,
    // whatever its damage table says.
    static bool failedAtOnce(const data::Array1<double, 0, 15>& lives, int rank) {
        for (int k = 1; k <= rank; ++k)
            if (classifyJumyou(lives(k)) == JumyouKbn::Failed) return true;
        return false;
    }

    // Every recorded block is computed and printed whatever the others
    // found (the concrete, the bars, the footing shear with its stirrups);
    // their verdicts are combined afterwards.
    void judge(int m, bool footing) {
        auto& M = d_.HirouMember(m);
        const int marks = marks_[m];
        bool ok = true;
        if (marks & kMarkCon) {
            r_.heading(3, "等価繰り返し回数コンクリート");
            s_.concrete(d_, r_, m, dir_);
            if (failedAtOnce(M.Con.N, M.Con.Rank)) ok = false;
        }
        if (marks & kMarkTek) {
            r_.heading(3, "等価繰り返し回数鉄筋");
            s_.tekkin(d_, r_, m, dir_);
            if (failedAtOnce(M.Tek.N, M.Tek.Rank)) ok = false;
        }
        if (footing && (marks & kMarkSen)) {
            r_.heading(3, "等価繰り返し回数せん断");
            s_.sendan(d_, r_, m, dir_);
            if (failedAtOnce(M.Sen.N, M.Sen.Rank)) ok = false;
            if (!shearReinforcement(M.Sen)) ok = false;
        }
        // A check point whose bars have no area has no bending life under
        // any wave: the member is not judged over the ranks either (unless a
        // block that was checked fails), and the report says where.
        bool made = true;
        if (noBendingLife_[m]) {
            r_.block("1行.pfm");
            r_.field(0, "  " + Get_HirouLineName(d_, m, dir_) +
                            "：鉄筋量を求められないため、曲げによる疲労破壊の判定ができない" +
                            data::notComputedText(5));
            made = false;
        }
        // A face the largest wave could not check in shear has no damage
        // either: the footing is not judged over the ranks as it is not under
        // the largest wave, and the report says which face is missing.
        if (footing) {
            const int side = m == HirouBuzaiKbn::UmiFooting ? 1 : 2;
            bool headed = (marks & kMarkSen) != 0;
            for (int f = 1; f <= 2; ++f) {
                if (!unchecked_[side][f]) continue;
                if (!headed) r_.heading(3, "等価繰り返し回数せん断");
                headed = true;
                r_.block("1行.pfm");
                r_.field(0, std::string(faceName(f, side)) +
                                "：鉄筋量を求められないため、せん断による疲労破壊の判定ができない" +
                                data::notComputedText(5));
                made = false;
            }
        }
        // An unrounded damage above 1.0, one that is not a number, or a
        // block left without strength is not satisfied.
        ok = ok && hirouRuisekiOK(M.Con) && hirouRuisekiOK(M.Tek) &&
             (!footing || hirouRuisekiOK(M.Sen));
        d_.HirouHantei2(m, dir_) = static_cast<double>(!ok    ? HirouHanteiKbn::OUT
                                                       : made ? HirouHanteiKbn::OK
                                                              : HirouHanteiKbn::MiKeisan);
    }

    // The shear reinforcement of the recorded face over the collected ranks
    // by Miner's rule, with its line under the shear table; true when
    // satisfied (or when the face has none, or a set that works as none).
    bool shearReinforcement(HirouSendanBlock& B) {
        if (!SendanHokyouKiku(d_.SendanHokyou(B.Gawa))) {
            B.DamageW = 0;
            return true;
        }
        const MinerSum s = Cal_MinerSum(d_, B.Nw, B.Rank, dir_);
        B.DamageW = s.damage;
        const bool ok = !s.failed && s.damage <= 1.0;
        r_.block("1行.pfm");
        r_.field(0, "  せん断補強鉄筋の累積損傷度 Σn/N = " +
                        (s.failed ? data::notComputedText(5)
                                  : data::FormatKetaVerdict(5, 2, s.damage, 1.0, !ok)) +
                        (ok ? " ≦ 1.0  OK" : " ＞ 1.0  OUT"));
        return ok;
    }

    DesignData& d_;
    ReportFile& r_;
    const int dir_;
    HirouSections& s_;
    int n_ = 0;  // rooms of the direction; 0 when the slab is not checked
    // Per member line, why a check of it could not be made (0: every check
    // was made): the slab and the footings without loads (KajuuNashi), a
    // check point or a footing face whose bars have no tabulated area
    // (MiKeisan).
    int16_t notMade_[12] = {};
    bool unchecked_[3][3] = {};    // [side][face]: no shear result, the bars have no area
    bool noBendingLife_[12] = {};  // member line: a check point's bars have no area
    int marks_[12] = {};
    KajuuRank kept_;
};

}  // namespace

void Out_Hirou(DesignData& d, ReportFile& report, int direction, HirouSections& sections) {
    if (direction != HoukouKbn::Hyoujun && direction != HoukouKbn::Teitou)
        throw RuntimeError(ErrorKind::InvalidArgument,
                           "Out_Hirou: direction " + std::to_string(direction));
    Hirou(d, report, direction, sections).run();
}

HirouBody hirouBody(Prompt& prompt) {
    auto sections = hirouSections(prompt);
    return sections ? hirouBody(std::move(sections)) : HirouBody{};
}

HirouBody hirouBody(std::shared_ptr<HirouSections> sections) {
    return [sections](DesignData& d, ReportFile& report, int direction) {
        Out_Hirou(d, report, direction, *sections);
    };
}

}  // namespace zuv::design::fatigue
