// The boxes of the items of a group, as the pages of the window show them:
// the page (tab or dialog), the frame, the row and the column of the box of
// one item, from the item's indexes and the names the data give the sides,
// the head and trunk sides and the named tide level. The table of the ranges
// (item_bounds.cpp) names each group's place; its messages name the box by
// it, never by the item's name in the data file.
#pragma once

#include "data/item_bounds.h"

namespace zuv::data::places {

// 揚圧力: Youatsu (first edge) and Youatsu2 (second edge) of a load case
// 1..16 (1..8 ultimate, 9..16 serviceability; in each, rows H.W.L, L.W.L,
// the named tide and 予備 under 波の山, then under 波の谷) and a direction
// (0 standard, 1 head).
BoxName uplift(const DesignData& d, const DataFileNumber& n);
// 底版反力: HanryokuData(case, direction).Dai/Shou/Haba. A breakwater's
// cases 1..8 ultimate, 9..16 serviceability (crest and trough by tide
// level), 17..20 calm; a quay wall's cases 1..3 常時, 地震時 (level 1 and 2).
BoxName bottomReaction(const DesignData& d, const DataFileNumber& n);
// 載荷重 and 上載荷重詳細: FootingSekisai(position, case, direction), the
// footing surcharges of the tide levels (cases 1..3) and of the footing
// check (cases 4 常時, 5 地震時).
BoxName footingSurcharge(const DesignData& d, const DataFileNumber& n);
// 載荷重: the room surcharge of tide level 1..3.
BoxName roomLoad(const DesignData& d, const DataFileNumber& n);
// 上載荷重詳細: the surcharges of the side-wall and the slab checks.
BoxName sideWallSurcharge(const DesignData& d, const DataFileNumber& n);
BoxName slabSurcharge(const DesignData& d, const DataFileNumber& n);
// 設計条件(6): the load added to a room's self-weight, place 1 or 2.
BoxName addedSelfWeight(const DesignData& d, const DataFileNumber& n);
// 波圧: the design wave height of wall w (0..3) and state s (0 ultimate,
// 1 serviceability), and the one of the internal water pressure by tide.
BoxName waveHeight(const DesignData& d, const DataFileNumber& n);
BoxName innerWaveHeight(const DesignData& d, const DataFileNumber& n);
// 波圧 and 土圧: a point of a pressure distribution (position, intensity).
BoxName wavePressurePoint(const DesignData& d, const DataFileNumber& n);
BoxName earthPressurePoint(const DesignData& d, const DataFileNumber& n);
// 限界: the strain εφ of a member face, the k2 of a footing side.
BoxName strain(const DesignData& d, const DataFileNumber& n);
BoxName footingK2(const DesignData& d, const DataFileNumber& n);
// 2002年制定詳細設定: the surface concentration C0 of a member face.
BoxName surfaceChloride(const DesignData& d, const DataFileNumber& n);
// 枠外オプション: an addition to the effective cover of a member face.
BoxName coverAddition(const DesignData& d, const DataFileNumber& n);
// 係数１, 係数２, 係数３: a load factor of the quay-wall or breakwater
// table by its state, member, load and limit state; a structure, member or
// material factor by its frame, row and column.
BoxName quayWallLoadFactor(const DesignData& d, const DataFileNumber& n);
BoxName breakwaterLoadFactor(const DesignData& d, const DataFileNumber& n);
BoxName memberFactor(const DesignData& d, const DataFileNumber& n);
// 疲労限界: an item of the fatigue waves of a direction: the largest wave
// (rank 1) on its tab, a further rank in a column of the grid.
BoxName fatigueWave(const DesignData& d, const DataFileNumber& n);
BoxName fatigueTrough(const DesignData& d, const DataFileNumber& n);
BoxName fatigueOfDirection(const DesignData& d, const DataFileNumber& n);
BoxName fatigueSurcharge(const DesignData& d, const DataFileNumber& n);

}  // namespace zuv::data::places
