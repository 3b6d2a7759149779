object DGraphPanel: TForm
  Caption = 'Digital graphs'
  ClientWidth = 456
  ClientHeight = 424
  Color = clBtnFace
  Font.Name = 'MS Sans Serif'
  Font.Height = -11
  object Demo: TqxDGraph
    Left = 16
    Top = 8
    Width = 425
    Height = 169
    NumTraces = 8
    TraceLabels = 'D0;D1;D2;D3;D4;D5;D6;D7'
    ValuePosition = vpFullWidth
    LeftMargin = 35
    MaxItems = 64
  end
  object Bus: TqxDGraph
    Left = 16
    Top = 185
    Width = 425
    Height = 137
    NumTraces = 4
    TraceLabels = 'CLK;;RD;WR'
    GridType = gtHorizontal
    ValuePosition = vpFullWidth
    BGColor = clWhite
    CTL3D = False
    Border = btSingle
    GraphColor = clNavy
    GridColor = clGray
    TracesColor = clYellow
    LeftMargin = 12
    RightMargin = 52
    BottomMargin = 20
    RightOffset = 0
    HorzMinVal = -0.5
    HorzMaxVal = 1.5
    HorzUnit = ' us'
    HorzDiv = 8
    HorzDecNum = 2
    ScaleText = [stRight, stBottom]
    TextColor = clBlack
  end
  object Sparse: TqxDGraph
    Left = 16
    Top = 330
    Width = 425
    Height = 86
    NumTraces = 3
    Spacing = 4
    GridType = gtVertical
    Border = btLowered
    TracesColor = clLime
    TopMargin = 18
    HorzDiv = 5
    ScaleText = [stLeft, stTop]
    TextColor = clMaroon
    TextSize = 7
  end
end
