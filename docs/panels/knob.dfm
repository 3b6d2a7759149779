object KnobPanel: TForm
  Caption = 'Knobs'
  ClientWidth = 404
  ClientHeight = 84
  Color = clBtnFace
  Font.Name = 'MS Sans Serif'
  Font.Height = -11
  object Default: TqxKnob
    Left = 8
    Top = 8
    OnChange = KnobChange
  end
  object lblDefault: TLabel
    Left = 8
    Top = 64
    Caption = 'default'
  end
  object Line: TqxKnob
    Left = 72
    Top = 8
    ActiveColor = clNavy
    TickActiveColor = clYellow
    Position = 85
    MarkStyle = msLine
    OnChange = KnobChange
  end
  object lblLine: TLabel
    Left = 72
    Top = 64
    Caption = 'line at 85'
  end
  object SmallLine: TqxKnob
    Left = 136
    Top = 8
    Width = 25
    Height = 25
    ActiveColor = clRed
    TickActiveColor = clYellow
    Position = 10
    MarkStyle = msLine
    OnChange = KnobChange
  end
  object SmallDot: TqxKnob
    Left = 136
    Top = 33
    Width = 25
    Height = 25
    ActiveColor = clGreen
    TickActiveColor = clYellow
    Position = 50
    OnChange = KnobChange
  end
  object lblSmall: TLabel
    Left = 136
    Top = 64
    Caption = '25 x 25'
  end
  object Flat: TqxKnob
    Left = 192
    Top = 8
    Shadow = False
    Position = 60
    OnChange = KnobChange
  end
  object lblFlat: TLabel
    Left = 192
    Top = 64
    Caption = 'no shadow'
  end
  object Disabled: TqxKnob
    Left = 256
    Top = 8
    Enabled = False
    Position = 40
    MarkStyle = msLine
  end
  object lblDisabled: TLabel
    Left = 256
    Top = 64
    Caption = 'disabled'
  end
  object Negative: TqxKnob
    Left = 328
    Top = 8
    Min = -50
    Max = 50
    Position = -20
    OnChange = KnobChange
  end
  object lblNegative: TLabel
    Left = 320
    Top = 64
    Caption = 'at -20: no mark'
  end
end
