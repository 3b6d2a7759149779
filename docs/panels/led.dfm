object LedPanel: TForm
  Caption = 'Simple LEDs'
  ClientWidth = 312
  ClientHeight = 80
  Color = clBtnFace
  Font.Name = 'MS Sans Serif'
  Font.Height = -11
  object Bar1: TqxLed
    Left = 16
    Top = 8
    Width = 13
    Height = 13
    BGColor = clBlack
    LedOnColor = clLime
    LedOffColor = clGreen
    LedOn = True
  end
  object Bar2: TqxLed
    Left = 32
    Top = 8
    Width = 13
    Height = 13
    BGColor = clBlack
    LedOnColor = clLime
    LedOffColor = clGreen
    LedOn = True
  end
  object Bar3: TqxLed
    Left = 48
    Top = 8
    Width = 13
    Height = 13
    BGColor = clBlack
    LedOnColor = clLime
    LedOffColor = clGreen
    LedOn = False
  end
  object Bar4: TqxLed
    Left = 64
    Top = 8
    Width = 13
    Height = 13
    BGColor = clBlack
    LedOnColor = clLime
    LedOffColor = clGreen
    LedOn = False
  end
  object Bar5: TqxLed
    Left = 80
    Top = 8
    Width = 13
    Height = 13
    BGColor = clBlack
    LedOnColor = clLime
    LedOffColor = clGreen
    LedOn = False
  end
  object Bar6: TqxLed
    Left = 96
    Top = 8
    Width = 13
    Height = 13
    BGColor = clBlack
    LedOnColor = clLime
    LedOffColor = clGreen
    LedOn = False
  end
  object Bar7: TqxLed
    Left = 112
    Top = 8
    Width = 13
    Height = 13
    BGColor = clBlack
    LedOnColor = clLime
    LedOffColor = clGreen
    LedOn = False
  end
  object Bar8: TqxLed
    Left = 128
    Top = 8
    Width = 13
    Height = 13
    BGColor = clBlack
    LedOnColor = clLime
    LedOffColor = clGreen
    LedOn = False
  end
  object Bar9: TqxLed
    Left = 16
    Top = 24
    Width = 13
    Height = 13
    BGColor = clBlack
    LedOnColor = clRed
    LedOffColor = clMaroon
    LedOn = True
  end
  object Bar10: TqxLed
    Left = 32
    Top = 24
    Width = 13
    Height = 13
    BGColor = clBlack
    LedOnColor = clRed
    LedOffColor = clMaroon
    LedOn = True
  end
  object Bar11: TqxLed
    Left = 48
    Top = 24
    Width = 13
    Height = 13
    BGColor = clBlack
    LedOnColor = clRed
    LedOffColor = clMaroon
    LedOn = True
  end
  object Bar12: TqxLed
    Left = 64
    Top = 24
    Width = 13
    Height = 13
    BGColor = clBlack
    LedOnColor = clRed
    LedOffColor = clMaroon
    LedOn = True
  end
  object Bar13: TqxLed
    Left = 80
    Top = 24
    Width = 13
    Height = 13
    BGColor = clBlack
    LedOnColor = clRed
    LedOffColor = clMaroon
    LedOn = False
  end
  object Bar14: TqxLed
    Left = 96
    Top = 24
    Width = 13
    Height = 13
    BGColor = clBlack
    LedOnColor = clRed
    LedOffColor = clMaroon
    LedOn = False
  end
  object Bar15: TqxLed
    Left = 112
    Top = 24
    Width = 13
    Height = 13
    BGColor = clBlack
    LedOnColor = clRed
    LedOffColor = clMaroon
    LedOn = False
  end
  object Bar16: TqxLed
    Left = 128
    Top = 24
    Width = 13
    Height = 13
    BGColor = clBlack
    LedOnColor = clRed
    LedOffColor = clMaroon
    LedOn = False
  end
  object Bar17: TqxLed
    Left = 16
    Top = 40
    Width = 13
    Height = 13
    BGColor = clBlack
    LedOnColor = clYellow
    LedOffColor = clOlive
    LedOn = True
  end
  object Bar18: TqxLed
    Left = 32
    Top = 40
    Width = 13
    Height = 13
    BGColor = clBlack
    LedOnColor = clYellow
    LedOffColor = clOlive
    LedOn = True
  end
  object Bar19: TqxLed
    Left = 48
    Top = 40
    Width = 13
    Height = 13
    BGColor = clBlack
    LedOnColor = clYellow
    LedOffColor = clOlive
    LedOn = True
  end
  object Bar20: TqxLed
    Left = 64
    Top = 40
    Width = 13
    Height = 13
    BGColor = clBlack
    LedOnColor = clYellow
    LedOffColor = clOlive
    LedOn = True
  end
  object Bar21: TqxLed
    Left = 80
    Top = 40
    Width = 13
    Height = 13
    BGColor = clBlack
    LedOnColor = clYellow
    LedOffColor = clOlive
    LedOn = True
  end
  object Bar22: TqxLed
    Left = 96
    Top = 40
    Width = 13
    Height = 13
    BGColor = clBlack
    LedOnColor = clYellow
    LedOffColor = clOlive
    LedOn = True
  end
  object Bar23: TqxLed
    Left = 112
    Top = 40
    Width = 13
    Height = 13
    BGColor = clBlack
    LedOnColor = clYellow
    LedOffColor = clOlive
    LedOn = False
  end
  object Bar24: TqxLed
    Left = 128
    Top = 40
    Width = 13
    Height = 13
    BGColor = clBlack
    LedOnColor = clYellow
    LedOffColor = clOlive
    LedOn = False
  end
  object Bar25: TqxLed
    Left = 16
    Top = 56
    Width = 13
    Height = 13
    BGColor = clBlack
    LedOnColor = clAqua
    LedOffColor = clBlue
    LedOn = True
  end
  object Bar26: TqxLed
    Left = 32
    Top = 56
    Width = 13
    Height = 13
    BGColor = clBlack
    LedOnColor = clAqua
    LedOffColor = clBlue
    LedOn = True
  end
  object Bar27: TqxLed
    Left = 48
    Top = 56
    Width = 13
    Height = 13
    BGColor = clBlack
    LedOnColor = clAqua
    LedOffColor = clBlue
    LedOn = True
  end
  object Bar28: TqxLed
    Left = 64
    Top = 56
    Width = 13
    Height = 13
    BGColor = clBlack
    LedOnColor = clAqua
    LedOffColor = clBlue
    LedOn = True
  end
  object Bar29: TqxLed
    Left = 80
    Top = 56
    Width = 13
    Height = 13
    BGColor = clBlack
    LedOnColor = clAqua
    LedOffColor = clBlue
    LedOn = True
  end
  object Bar30: TqxLed
    Left = 96
    Top = 56
    Width = 13
    Height = 13
    BGColor = clBlack
    LedOnColor = clAqua
    LedOffColor = clBlue
    LedOn = True
  end
  object Bar31: TqxLed
    Left = 112
    Top = 56
    Width = 13
    Height = 13
    BGColor = clBlack
    LedOnColor = clAqua
    LedOffColor = clBlue
    LedOn = True
  end
  object Bar32: TqxLed
    Left = 128
    Top = 56
    Width = 13
    Height = 13
    BGColor = clBlack
    LedOnColor = clAqua
    LedOffColor = clBlue
    LedOn = True
  end
  object Raised: TqxLed
    Left = 160
    Top = 8
    Width = 13
    Height = 13
    LedOn = True
  end
  object Lowered: TqxLed
    Left = 184
    Top = 8
    Width = 13
    Height = 13
    Border = btLowered
    LedOn = True
  end
  object Single: TqxLed
    Left = 208
    Top = 8
    Width = 13
    Height = 13
    Border = btSingle
    BorderColor = clNavy
    LedOn = True
  end
  object NoBorder: TqxLed
    Left = 232
    Top = 8
    Width = 13
    Height = 13
    Border = btNone
    LedOn = True
  end
  object Unlit: TqxLed
    Left = 256
    Top = 8
    Width = 13
    Height = 13
  end
  object Margin0: TqxLed
    Left = 280
    Top = 8
    Width = 13
    Height = 13
    BorderMargin = 0
    LedOn = True
  end
  object Wide: TqxLed
    Left = 160
    Top = 32
    Width = 61
    Height = 13
    BGColor = clBlack
    LedOnColor = clRed
    LedOffColor = clMaroon
    BorderMargin = 2
    LedOn = True
  end
  object WideOff: TqxLed
    Left = 232
    Top = 32
    Width = 61
    Height = 13
    BGColor = clBlack
    LedOnColor = clRed
    LedOffColor = clMaroon
    BorderMargin = 2
    Border = btLowered
  end
  object Big: TqxLed
    Left = 160
    Top = 52
    Width = 24
    Height = 24
    Border = btSingle
    BGColor = clGray
    LedOnColor = clYellow
    LedOffColor = clOlive
    BorderMargin = 4
    LedOn = True
  end
end
