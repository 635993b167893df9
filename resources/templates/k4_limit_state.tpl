# 部材の設計 K4.pdt (限界状態設計法): 有効厚、材料の設計値、曲げ・ひび割れ・
# 塩化物イオン・圧縮応力度の照査表、隔壁の抜け出し、フーチングのせん断、配筋結果
# 有効高さ: 壁は第 1 室、外側は格子点 2、内側は格子点 1、底版は格子点 3
# 有効厚a はハンチを考慮する設計の、有効厚b は考慮しない設計のブロック (どちらも d+ht を示す)
@template 有効厚a.pfm 有効厚b.pfm
|有効高さ d (cm)    ht = ハンチ高さ/3 = {70  }/3 → {71 } cm (0.1 cm 未満を切り捨て)
|  側壁のかぶり  内側 {01 }  外側 {02 }
|  部材                     部材厚   外側水平        外側鉛直        内側水平 内側鉛直
|                                    d      d+ht     d      d+ht     d        d
|  {60                   }  {00  }  {03  } {20  }  {04  } {21  }  {05  }   {06  }
|  {30                   }  {31  }  {32  } {33  }  {34  } {35  }  {36  }   {37  }
|  {40                   }  {41  }  {42  } {43  }  {44  } {45  }  {46  }   {47  }
|  底版 ({50}方向鉄筋が外側)  部材厚 {07  }  かぶり 上面 {08 } 下面 {09 }
|                           下側直角 Ⅰ,Ⅲ    下側平行 Ⅰ,Ⅲ    上側直角 Ⅰ  上側平行 Ⅲ
|                           {10  } {22  }  {11  } {23  }  {12  }      {13  }
|  隔壁 水平鉄筋            d {14  }  d+ht {15  }

# 材料の設計値 (図 LG_230A.PZK が下に続く)
@template LG_230A.PFM
|材料の設計強度
|  鉄筋    f'yk = {00  } N/mm$U2$Z   γs = {01 }   fyd = f'yk/γs = {02  } N/mm$U2$Z
|  コンクリート  f'ck = {03 } N/mm$U2$Z   γc = {04 }   f'cd = f'ck/γc = {05 } N/mm$U2$Z

@template LG_230C.PFM
|ひび割れ幅の算定式

@template CW_DKG17.PFM
|ひび割れ幅の算定式

@template LG_230Wlim表.pfm
|  許容ひび割れ幅 Wlim (c:かぶり cm)
|    外側(海水に接する面) Wlim = {00     }     内側 Wlim = {01     }

@template RCF_HGK32.PFM
|{00} 鋼材位置における塩化物イオン濃度の検討

@template RCF_HGK52.PFM
|    γi・Cd / Clim ≦ 1.0 を照査する

# The factors and coefficients of Cd and Dd (chloride.cpp), as they are held.
@template RCF_HGK53.PFM
|    Cd = γcl・C0・(1 － erf(0.1・c / (2√(Dd・t))))   γcl = {01  }
|    Dd = γc・Dk + (w/l)(w/Wlim)$U2$Z・D0   γc = {02  }   Dk = {03      }   D0 = {04      } cm$U2$Z/年

@template LG_SCEX.PFM
|{00} 圧縮応力度の検討   γi・σ'c ≦ 0.4 f'ck

# 終局時―曲げに対する検討: 行は 1 格子点
@template G配筋終H.pfm
@frame
|終局限界状態 曲げに対する検討   γi = {50 }   {77                      }
|位置      Md         d       As要    鉄筋      ピッチ  As      Mud        γi・Md  ※
|          (kN・m)    (cm)    (cm$U2$Z)             (cm)    (cm$U2$Z)   (kN・m)    /Mud

@template G配筋終.pfm
|{00    }  {02     }  {03  }  {04  }  {05    }  {06  }  {07  }  {08     }  {09  }   {10}

# 使用時―ひび割れに対する検討
@template G配筋使H.pfm
@frame
|使用限界状態 ひび割れに対する検討  {70         }ヤング係数比 n = {60  }
|位置      Md         d       鉄筋      ピッチ  As      σse       W        Wlim=k×c
|          (kN・m)    (cm)              (cm)    (cm$U2$Z)   (N/mm$U2$Z)    (cm)     (cm)

@template G配筋使.pfm
|{00    }  {02     }  {03  }  {05    }  {06  }  {07  }  {08     }  {09   }  {10             }

# 使用時―塩化物イオン濃度の検討
@template G配筋使2H.pfm
@frame
|鋼材位置における塩化物イオン濃度の検討   γi = {50 }   γcl = {51 }
|位置      w/l        Dd         c        t     C0       Cd         Clim     γi・Cd
|                     (cm$U2$Z/年)   (mm)     (年)  (kg/m$U3$Z)  (kg/m$U3$Z)    (kg/m$U3$Z)  /Clim

@template G配筋使2.pfm
|{00    }  {02     }  {03     }  {05   }  {06}  {07   }  {08     }  {09   }  {10      }

# 使用時―圧縮応力度の検討
@template G配筋表GcH.pfm
@frame
|使用限界状態 圧縮応力度の検討   γi = {50 }   n = {60  }   f'ck = {61  } N/mm$U2$Z
|位置      Md         d       鉄筋      ピッチ  As      j       σ'c     γi・σ'c  判定  0.4f'ck
|          (kN・m)    (cm)              (cm)    (cm$U2$Z)           (N/mm$U2$Z)  (N/mm$U2$Z)          (N/mm$U2$Z)

@template G配筋表Gc.pfm
|{00    }  {02     }  {03  }  {05    }  {06  }  {07  }  {08  }  {09   }  {10   }    {11}  {12   }

# 隔壁の抜け出し荷重に対する検討
@template G抜出H.pfm
@frame
|鉄筋       T          γb    γi    As要    鉄筋      ピッチ  As      Tud        γi・T
|           (kN/m)                   (cm$U2$Z)             (cm)    (cm$U2$Z)   (kN)       /Tud

@template G抜出.pfm
|{00     }  {01     }  {02 }  {03 }  {04  }  {05    }  {06  }  {07  }  {08     }  {09  }

@template GSenBT.pfm
|  {00                }

@template GSenBT2.pfm
|  {00                }

# フーチング せん断に対する検討 (コンクリートのせん断耐力): βn,fvcd は棒部材、βa,fdd はディープビーム
@template GSenH.pfm
@frame
|位置      γi   γb   Vd         d      βd      βp      {70   }   {71  }   Vcd        γi・Vd
|                      (kN/m)     (cm)                              (N/mm$U2$Z)  (kN/m)     /Vcd

# 行は値の 1 行だけ: 状態ごとに書かれる 70, 71 は見出しブロック GSenH の列見出し (βa, fdd) の繰り返しで、そこに出ている
@template GSenB.pfm
|{00    }  {09}  {10}  {01     }  {02 }  {03   }  {04   }  {05   }  {06  }   {07     }  {08  }

@template GSen2.pfm
|  せん断補強筋  {00}  {01 }  ピッチ {02 } mm   Aw = {03  } mm$U2$Z   角度 {04}°

# せん断補強筋を考慮したせん断耐力
@template GSenH2.pfm
@frame
|位置      fwyd     z       γb   Vcd        {80  }     Vyd        γi   Vd         γi・Vd
|          (N/mm$U2$Z)  (mm)          (kN/m)     (kN/m)     (kN/m)           (kN/m)     /Vyd

@template GSenB2.pfm
|{00    }  {12  }   {14  }  {20}  {07     }  {15     }  {16     }  {09}  {01     }  {17  }

# 使用時 せん断補強筋の応力度の検討
@template GSenH34.pfm
@frame
|位置      Vd         0.7Vcd     補強筋  Vpd        σwpd      k2    σwl       判定
|          (kN/m)     (kN/m)     の要否  (kN/m)     (N/mm$U2$Z)          (N/mm$U2$Z)

@template GSenB34.pfm
|{00    }  {11     }  {12     }  {13  }  {14     }  {16     }  {15}  {17     }  {18}

# 配筋結果－フーチング
@template 配筋結果FH.pfm
@frame
|  フーチング          鉄筋        ピッチ(cm)

@template 配筋結果F.pfm
|  {00            }    {05      }  {06  }

@template 配筋結果F2H.pfm
@frame
|  フーチング          せん断補強筋  ピッチ(mm)

@template 配筋結果F2.pfm
|  {00            }    {07      }    {08  }
