# 不等沈下の検討 FT.pdt: 全断面有効の検討 (F-1, F-2, F-3) と、
# 引張側を無視した断面の検討 (FH1～FH5)
# F-1説: 曲げモーメントは重量 W から求める (03, 04) か、検討断面のモーメント値
# として入力された値 (05) か
@template F-1説.pfm
|1. 全断面を有効とした検討 ({01            })
|  ケーソンを長さ L = {02   } m の梁とし、片持ち長さ l = L/3 = {00   } m とする。
@optional
|  荷重 W = {03       } kN/m が作用したときの曲げモーメント
@optional
|    M = W・l$U2$Z / 2 = {04         } kN・m
@optional
|  曲げモーメントは、検討断面のモーメント値として入力された値とする。  M = {05         } kN・m

# 断面の図心: 見出しブロック F-1A が底版の行を兼ねる
@template F-1A.pfm
# The frame holds the headings; the slab's row stands under it.
@frame 3
|  断面の中立軸 (y: ケーソン下端から各部材の図心まで)
|部材       b, t   t      h      個数  A       yc      y       S=A・y
|           (m)    (m)    (m)          (m$U2$Z)    (m)     (m)     (m$U3$Z)
|底版       {01  } {02  }              {14   }         {21   } {27    }

@template F-1B.pfm
|フーチング {03  } {04  }        {05 } {15   }         {22   } {28    }
|  ハンチ   {06  } {04/2} {70  } {71 } {16   }         {23   } {29    }

@template F-1C1.pfm
|ハンチ            {02  } {07  } {08 } {17   }         {24   } {30    }

@template F-1C2.pfm
|{00}{01}   {09  } {02  } {10  }       {18   }         {25   } {31    }

@template F-1D.pfm
|隔壁       {11  } {02  } {12  } {13 } {19   }         {26   } {32    }

@template F-1E.pfm
|合計                                  {20   } {34   }         {33    }
|全高,yt                  {35  }                       {36   }
@template F-1F.pfm
|  図心  yc = ΣS / ΣA = {33   } / {20   } = {34   } m
|  上縁まで  yt = H － yc = {35   } － {34/2 } = {36   } m

@template F-2A.pfm
# The frame holds the headings; the slab's row stands under it.
@frame 3
|  中立軸に関する断面二次モーメント I = I0 + A・e$U2$Z
|部材       b,t    h      個数 A       yc     y      I0      e=yc－y A・e$U2$Z    I
|           (m)    (m)         (m$U2$Z)    (m)    (m)    (m$U4$Z)    (m)     (m$U4$Z)     (m$U4$Z)
|底版       {01  } {02  }      {14   } {34  } {21  } {40   } {47   } {53    } {59    }

@template F-2B.pfm
|フーチング {03  } {04  } {05} {15   } {34  } {22  } {41   } {48   } {54    } {60    }
|  ハンチ   {06  } {70  } {71} {16   } {34/2} {23  } {42   } {49   } {55    } {61    }

@template F-2C1.pfm
|ハンチ            {07  } {08} {17   } {34  } {24  } {43   } {50   } {56    } {62    }

@template F-2C2.pfm
|{00}{01}   {09  } {10  }      {18   } {34  } {25  } {44   } {51   } {57    } {63    }

@template F-2D.pfm
|隔壁       {11  } {12  } {13} {19   } {34  } {26  } {45   } {52   } {58    } {64    }

@template F-2E.pfm
|合計                          {20   }                                        {65    }

# 許容応力度法
@template F-3A.pfm
|2. 応力度の照査 (全断面有効)
|  断面係数  圧縮側 Zc = I / yc = {65    } / {34   } = {72    } m$U3$Z
|            引張側 Zt = I / yt = {65/2  } / {36   } = {66    } m$U3$Z
|  曲げモーメント M = {04         } kN・m
|  圧縮応力度 σc = M / Zc = {74    } kN/m$U2$Z = {75    } N/mm$U2$Z {76} σca = {77    }  {78 }
|  引張応力度 σt = M / Zt = {79    } kN/m$U2$Z = {80    } N/mm$U2$Z {81} σta = {82    }  {83 }
|    (σta = {99 } × σck、σck = {98    } N/mm$U2$Z)

# 限界状態設計法
@template F-3B.pfm
|2. 応力度の照査 (全断面有効)
|  断面係数  圧縮側 Zc = I / yc = {65    } / {34   } = {72    } m$U3$Z
|            引張側 Zt = I / yt = {65/2  } / {36   } = {66    } m$U3$Z
|  曲げモーメント M = {04         } kN・m
|  f'ck = {50   } N/mm$U2$Z   γc = {51 }   γb = {54 }   γi = {57 }
|  設計強度  圧縮側 fc = 0.42・f'ck$U2/3$Z / γc = {52    } N/mm$U2$Z
|            引張側 ft = 0.23・f'ck$U2/3$Z / γc = {53    } N/mm$U2$Z
|  Mud  圧縮側 Mudc = fc・Zc/γb = {55    } MN・m   引張側 Mudt = ft・Zt/γb = {56    } MN・m
|  Md = M = {04/2       } kN・m
|  γi・Md/Mud = γi・Md / (1000・Mud)   (Md: kN・m、Mud: MN・m、c: 圧縮側、t: 引張側)
|  γi・Md/(1000・Mudc) = {58>    } {60} 1.0 {62 }  γi・Md/(1000・Mudt) = {59>    } {61} 1.0 {63 }

@template F-3OK.pfm F-3OKB.pfm
|  以上の結果より不等沈下に対して安全である。

@template F-3OUT.pfm F-3OUTB.pfm
|  全断面有効では満足しないので、引張側を無視した断面で検討する。

@template F-2説.pfm
|3. 引張側のコンクリートを無視した断面の検討 ({00        }断面)
|   鉄筋はヤング係数比 n = 15 でコンクリートに換算し、連力図により中立軸を求める。

@template FH1-H.pfm
@frame
|  各段の断面積
|段    H       Ac        As        n・As     Σn・As    Σ(Ac+n・As)
|                                           (上から)  (下から)
|      (cm)    (cm$U2$Z)     (cm$U2$Z)     (cm$U2$Z)     (cm$U2$Z)      (cm$U2$Z)

@template FH1-B.pfm
|{00 } {01   } {02     } {03     } {04     } {05      } {06        }

@template FH2-S.pfm
|  連力図 (極距離 {00   } cm$U2$Z)
|    縦距 = 前段の値 ＋ 断面積 × (H ＋ H') / 2 / 極距離

@template FH2-H.pfm
@frame
|極距離  段    前段の値      断面積    H        H'       縦距
|              (cm)          (cm$U2$Z)     (cm)     (cm)     (cm)

@template FH2-B.pfm
|{00   } {01 } {02     } {07} {03     } {04    } {05    } {06     }

@template FH3.pfm
|  連力線の交点 (中立軸)    極距離 {30    } cm$U2$Z
|    引張側 区間 {00  }～{01  }  縦距 {03     } {04     }   直線 y = {05        }・x + {08        }
|    圧縮側 区間 {40   }          縦距 {13     } {14     }   直線 y = {15        }・x + {18        }
|    x: 縦距 (cm)   y: 区間の下端 (y = {06    }) から引張側への高さ (cm)   区間の高さ {02    } cm
|    交点  x = {27     }  y = {19    } cm
|    区間の上端から中立軸まで  Dx = 区間の高さ － y = {31    } cm
|    中立軸  引張縁から Y = ΣH + H/2 + Dx   ΣH = {07     }  H = {09     }   Y = {20     } cm
|            圧縮縁から X = 全高 － Y = {21     } － {20/2   } = {22     } cm   Σn・As = {24     }

@template FH4-H.pfm
@frame
|  連力図の面積と断面二次モーメント
|  面積 = (縦距1 ＋ 縦距2) / 2 × (H ＋ H') / 2   (H' のない行は × H)
|段    縦距1     縦距2     H        H'       面積
|      (cm)      (cm)      (cm)     (cm)     (cm$U2$Z)

@template FH4-B1.pfm FH4-B2.pfm FH4-B3.pfm
|{01 } {02     } {03     } {04    } {05    } {06       }

@template FH4-B4.pfm
|      {02     }                             {06       }

@template FH4-S.pfm
|    I = 2 × 極距離 × 面積 = 2 × {00     } × {01        } = {02          } cm$U4$Z

@template FH5.pfm
|  応力度    M = {00     } kN・m   I = {01          } cm$U4$Z   n = {30}
|    中立軸  X = {02     } cm   Y = {03     } cm
|    σc = 1000・M・X / I = {04     } N/mm$U2$Z {08} σca = {05     }   {10}
|    σs = 1000・n・M・Y / I = {06     } N/mm$U2$Z {09} σsa = {07     }   {11}
|    (M: kN・m、X, Y: cm、I: cm$U4$Z)
|  {12                                              }
