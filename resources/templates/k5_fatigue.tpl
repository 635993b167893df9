# 疲労限界状態の検討 K5.pdt
# 表の多くは見出しブロックにデータの欄をもつ (行のブロックがない)
@template Hirou00.pfm
|{00                                                                                              }
|  疲労限界状態では、変動荷重による応力度の変動幅に対して疲労寿命を照査する。

@template Hirou01.pfm
|  疲労の検討に用いる荷重は、使用限界状態の荷重から求める。

@template Hirou02.pfm
|  疲労の検討に用いる波浪   潮位 {10     } m    最大波の波高 H = {11     } m

# 設計荷重のまとめ
@template Hirou03.pfm
@frame
|  波の状態    {30  }の荷重 (kN/m$U2$Z)     {31  }の荷重 (kN/m$U2$Z)
|              下(左)端    上(右)端        下(左)端    上(右)端
|  波の山      {01     }   {04     }       {07     }   {10     }
|  波の谷      {02     }   {05     }       {08     }   {11     }
|  静穏時      {03     }   {06     }       {09     }   {12     }

# モーメントのまとめ: 検討点の位置 (線と格子点)
@template Hirou04-1.pfm
|  {90          } 検討点   {30          } (MX)               {31          } (MY)
|                          スパン部 {20  }  支点部 {21  }      スパン部 {22  }  支点部 {23  }

@template Hirou04-2.pfm
@frame
|  {90          }          {30          }                  {31          }
|  波の状態          スパン部      支点部          スパン部      支点部
|  波の山            {56     }     {59     }       {62     }     {65     }
|  波の谷            {57     }     {60     }       {63     }     {66     }
|  静穏時            {58     }     {61     }       {64     }     {67     }
|                                         (kN・m/m)

# フーチングの断面力のまとめ
@template Hirou04F.pfm
@frame
|  波の状態    M (kN・m/m)                 S (kN/m)
|              負          正              負          正
|  波の山      {04     }   {07     }       {14     }   {17     }
|  波の谷      {05     }   {08     }       {15     }   {18     }
|  静穏時      {06     }   {09     }       {16     }   {19     }

# 応力度の計算 (複鉄筋断面)
@template Hirou05-1.pfm
|  {55                                    }
|    n = {50 }   As = {51   } cm$U2$Z  As' = {52   } cm$U2$Z   d = {53  } cm  d' = {54  } cm
|    (As: {60}の鉄筋、As': {61}の鉄筋)   幅 b = 100 cm

@template Hirou05-2.pfm
@frame
|                    波の山       波の谷       静穏時
|  M (kN・m/m)       {00     }    {01     }    {02     }
|  p = As/bd         {03     }    {04     }    {05     }
|  p' = As'/bd       {06     }    {07     }    {08     }
|  k                 {09     }    {10     }    {11     }
|  σc (N/mm$U2$Z)       {12     }    {13     }    {14     }
|  3/4・σc (N/mm$U2$Z)  {15     }    {16     }    {17     }
|  σs {60}(N/mm$U2$Z)   {18     }    {19     }    {20     }
|  σs {61}(N/mm$U2$Z)   {21     }    {22     }    {23     }

# log N = K(1 - σr/(k1f(f'cd - |σp|))), K = 10, k1f = 0.85 (fatigue_life.cpp
# Cal_ConcJumyou); the permanent stress at or over f'cd leaves N = 1.
@template Hirou06-1.pfm
|  コンクリートの疲労強度 ({52})   f'cd = {50  } N/mm$U2$Z   γc = {51 }
|    N = 10$U10(1 － σr/(0.85(f'cd － |σp|)))$Z   N ≦ 2×10$U6$Z で疲労を照査
|    (|σp| ≧ f'cd では N = 1、N は 2×10$U-200$Z 以上 2×10$U300$Z 以下にとどめる)

@template Hirou06-2.pfm
@frame
|                  {55          }                  {56          }
|                  スパン部       支点部          スパン部       支点部
|  σr (N/mm$U2$Z)     {03     }      {04     }       {05     }      {06     }
|  σp (N/mm$U2$Z)     {07     }      {08     }       {09     }      {10     }
|  疲労寿命 N    {11           }{12           } {13           }{14           }
|  2×10$U6$Z と比べ   {23}           {24}            {25}           {26}

# fsrd = 190・10^α/N^k・(1 - |σp|/fud)/γs solved for N at fsrd = σr
# (fatigue_life.cpp Cal_BarJumyou); α = k0(0.81 - 0.003φ), k0 = 1.0.
@template Hirou07-1.pfm
|  鉄筋の疲労強度 ({52})   fud = {50 } N/mm$U2$Z   γs = {51 }
|    N = (10$Uα$Z・190(1 － |σp|/fud)/(γs・σr))$U1/k$Z   k = 0.12   α = 0.81 － 0.003φ   190: N/mm$U2$Z
|    (σr = 0 では疲労寿命なし (----)、|σp| ≧ fud では N = 1、
|     N は 2×10$U-200$Z 以上 2×10$U300$Z 以下にとどめる)

@template Hirou07-2.pfm
@frame
|                  {55          }                  {56          }
|                  スパン部       支点部          スパン部       支点部
|  σr (N/mm$U2$Z)     {03     }      {04     }       {05     }      {06     }
|  σp (N/mm$U2$Z)     {07     }      {08     }       {09     }      {10     }
|  φ (mm)         {15     }      {16     }       {17     }      {18     }
|  α              {19     }      {20     }       {21     }      {22     }
|  疲労寿命 N    {11           }{12           } {13           }{14           }
|  2×10$U6$Z と比べ   {23}           {24}            {25}           {26}

@template Hirou06F-1.pfm
|  コンクリートの疲労強度 {00            }  f'cd = {50  } N/mm$U2$Z   γc = {51 }
|    N = 10$U10(1 － σr/(0.85(f'cd － |σp|)))$Z
|    (|σp| ≧ f'cd では N = 1、N は 2×10$U-200$Z 以上 2×10$U300$Z 以下にとどめる)

@template Hirou06F-2.pfm
@frame
|          σr (N/mm$U2$Z)   σp (N/mm$U2$Z)   疲労寿命 N        2×10$U6$Z と比べ
|  上側    {01     }    {03     }    {05             } {07}
|  下側    {02     }    {04     }    {06             } {08}

@template Hirou07F-1.pfm
|  鉄筋の疲労強度 {00            }  fud = {50 } N/mm$U2$Z   γs = {51 }
|    N = (10$Uα$Z・190(1 － |σp|/fud)/(γs・σr))$U1/k$Z   k = 0.12   α = 0.81 － 0.003φ   190: N/mm$U2$Z
|    (σr = 0 では疲労寿命なし (----)、|σp| ≧ fud では N = 1、
|     N は 2×10$U-200$Z 以上 2×10$U300$Z 以下にとどめる)

@template Hirou07F-2.pfm
@frame
|          σr (N/mm$U2$Z)   σp (N/mm$U2$Z)  φ (mm) α       疲労寿命 N        2×10$U6$Z と比べ
|  上側    {01     }    {07    }    {03 }  {05  }  {09             } {11}
|  下側    {02     }    {08    }    {04 }  {06  }  {10             } {12}

# フーチングのせん断疲労: コンクリート断面のみとした場合
@template Hirou08F.pfm
@frame 2
|  pw          βd       βp       {70}     {71  }  bw(mm) d(cm)  γb    Vcd (kN/m)
|                                         (N/mm$U2$Z)
|  {01      }  {02   }  {03   }  {04   }  {05   } {06 }  {07 } {08 } {09     }

# Vrd = ||V| - Vpd|, log N = 11(1 - Vrd/(Vcd - Vpd)) (fatigue_life_shear.cpp)
@template Hirou09F-1.pfm
|  支配的な波の状態 {01  }   せん断力 V = {05     } kN/m
|    Vrd = ||V| － Vpd|   N = 10$U11(1 － Vrd/(Vcd － Vpd))$Z
|    (Vcd ≦ Vpd では N = 1、N は 2×10$U-200$Z 以上 2×10$U300$Z 以下にとどめる)

@template Hirou09F-2.pfm
@frame
|  Vcd (kN/m)   Vpd (kN/m)   Vrd (kN/m)   疲労寿命 N          2×10$U6$Z と比べ
|  {02     }    {03     }    {04     }    {09             }   {10}

# The shear the stirrups take beyond k・Vcd, shared by the permanent and the
# variable part (Cal_SendanHokyouHirou); the forces in N (kN × 1000).
@template Hirou10F-1.pfm
|  せん断補強筋の応力度   Vcd = {07     }  Vpd = {08     }  Vrd = {09     } kN/m
|    σwp = (Vpd + Vrd － k・Vcd)・s・(Vpd + Vcd) / (Aw・z・(sinθ + cosθ)・(Vpd + Vrd + Vcd))
|    σwr = (Vpd + Vrd － k・Vcd)・s・Vrd / (Aw・z・(sinθ + cosθ)・(Vpd + Vrd + Vcd))
|    (V は kN/m を N に換算 (×1000)、Vpd + Vrd ≦ k・Vcd では 0)

@template Hirou10F-2.pfm
@frame
|  k     s(mm)  Aw(mm$U2$Z) z(mm)   θ(°) σwr (N/mm$U2$Z)   σwp (N/mm$U2$Z)
|  {00}  {01 }  {02   }  {03   } {04}  {05     }     {06     }

@template Hirou11F-1.pfm
|  せん断補強筋の疲労強度と疲労寿命   σwr = {07     }  σwp = {08     } N/mm$U2$Z
|    N = (10$Uα$Z・190(1 － σwp/fud)/(γs・σwr))$U1/k$Z   α = k0(0.81 － 0.003φ)   190: N/mm$U2$Z
|    fud = fuk/γs (1 N/mm$U2$Z 単位)   せん断補強筋のないときは、コンクリート断面のみの疲労寿命
|    (σwr = 0 では疲労寿命なし (----)、σwp ≧ fud では N = 1、
|     N は 2×10$U-200$Z 以上 2×10$U300$Z 以下にとどめる)

@template Hirou11F-2.pfm
@frame
|  k0    φ(mm)  α         fuk     γs    fud     k       疲労寿命 N          2×10$U6$Z と比べ
|  {00}  {01 }  {02     } {03   } {04 } {05   } {06 }   {09             }   {10}

# 累積損傷: 波高ランクごとの疲労寿命と等価繰返し回数 (Hirou22: せん断)
# The bending tables give stress ranges (N/mm2), the shear table shear
# force ranges and the fatigue capacity Vrcd (kN/m), each under its own name.
# Each rank's cycles n (thousands, as the table prints them) converted to the
# largest wave's: 1000・n・N1/N (for the bars the same as
# 1000・n(σr/σr1)^(1/k)), N1 the largest wave's life (03); a rank without a
# life adds none. Under the table Neq is the sum of the column (ΣNeq).
@template Hirou20H-1.pfm
|    最大波による変動幅 σr = {01     } N/mm$U2$Z   永続荷重による値 σp = {02     } N/mm$U2$Z
|    最大波の疲労寿命 N$S1$Z = {03             }
|    等価繰返し回数 Neq = 1000・n・N$S1$Z/N   (n: 繰返し回数 (千回))

@template Hirou22H-1.pfm
|  {10                                    }
|  {00                          }
|    最大波による変動幅 Vrd = {01     } kN/m   永続荷重による値 Vpd = {02     } kN/m
|    等価繰返し回数 Neq = 1000・n・10$U11(Vr － Vrd)/Vcd$Z   (n: 千回)   Vcd = {03     } kN/m

@template Hirou20H-2.pfm
@frame
|波高      変動幅     疲労寿命           繰返し回数      等価繰返し回数
|(m)       σr        N                  n(千回)         Neq

@template Hirou22H-2.pfm
@frame
|波高      変動幅     疲労寿命           繰返し回数      等価繰返し回数
|(m)       Vr(kN/m)  N                  n(千回)         Neq

@template Hirou20.pfm Hirou22.pfm
|{00    }  {01     }  {02             }  {03          }  {04             }

# The strength f at Neq, its formula and its numbers written by the table's
# writer (concrete or bars, k5_sections_ruiseki.cpp).
@template Hirou21.pfm
|  等価繰返し回数 Neq = ΣNeq = {00             }   疲労強度 f = {01     } N/mm$U2$Z
|    {20                                                                                          }
|    (f ≦ 0 のとき、または疲労寿命 N ≦ 1 の波高ランクがあるときは強度なし (---): 照査を満たさない)
|  γi・σr/(f/γb) = {10 }×{11     }/({12     }/{13 }) = {02  } {03  } {77}

# 累積損傷の判定 (せん断: 疲労耐力 Vrcd)
@template Hirou23.pfm
|  等価繰返し回数 Neq = ΣNeq = {00             }   疲労耐力 Vrcd {01     } kN/m
|    Vrcd = Vcd(1 － Vpd/Vcd)(1 － log Neq/11)   Vcd = {20     }  Vpd = {21     } kN/m
|    (Neq = 0 では log Neq = 0。Vpd ≧ Vcd、Neq ≧ 10$U11$Z、または疲労寿命 N ≦ 1 の波高ランクが
|     あるときは耐力なし (---): 照査を満たさない)
|  γi・Vrd/(Vrcd/γb) = {10 }×{11     }/({12     }/{13 }) = {02  } {03  } {77}
