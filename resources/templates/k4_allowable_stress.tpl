# 部材の設計 K4.pdt (許容応力度法): 応力度計算の表と隔壁の抜け出し
@template LB_231.PFM
|  単鉄筋長方形断面の応力度   ヤング係数比 n = {01}   単位幅 b = {02 } cm
|    k = √(2nP + (nP)$U2$Z) － nP、 j = 1 － k/3、 P = As/(b・d)
|    σs = M / (As・j・d)、 σc = 2M / (k・j・b・d$U2$Z)

# 応力度計算: 行は 1 格子点
@template 配筋表H.pfm
@frame
|位置   M          d       As要    鉄筋      ピッチ  As       j        σs      σc
|       (kN・m)    (cm)    (cm$U2$Z)             (cm)    (cm$U2$Z)             (N/mm$U2$Z)  (N/mm$U2$Z)

@template 配筋表.pfm
|{00 }  {04     }  {02  }  {03  }  {05    }  {06  }  {07   }  {08   }  {09   }  {10   }

@template k4抜出.pfm
|  {10                                          }
|    抜け出し荷重 T = {00     } kN/m
|    鉄筋 {01}{02 }  ピッチ {03  } cm   As = {04     } cm$U2$Z/m
|    σst = T / As = {05     } N/mm$U2$Z

# フーチングの曲げ・せん断・せん断補強筋 (許容応力度法)
@template kﾌH.pfm
@frame
|{00    }
|位置  d       M          As要    鉄筋      ピッチ  As       j        σs      σc
|      (cm)    (kN・m)    (cm$U2$Z)             (cm)    (cm$U2$Z)             (N/mm$U2$Z)  (N/mm$U2$Z)

@template kﾌB.pfm
|{00}  {02  }  {04     }  {03  }  {06    }  {07  }  {08   }  {09   }  {10   }  {11   }

@template kﾌ3H.pfm
@frame
|{00  }  d       S          j       τ
|        (cm)    (kN)               (N/mm$U2$Z)

@template kﾌ3B.pfm
|{00}    {01  }  {02     }  {03   }  {04  }

@template kﾌH2.pfm
@frame
|  せん断補強筋 {08}  ピッチ {09 } mm
|位置  S          Sc         Ss         角度  Aw要    Aw
|      (kN)       (kN)       (kN)       (°)  (cm$U2$Z)   (cm$U2$Z)

@template kﾌB2.pfm
|{00}  {06     }  {01     }  {02     }  {03}  {04   } {05   }
