object F: TForm
  Caption = 'Line one'#13#10'line '#39'two'#39 + ' joined'
  ClientWidth = 300
  ClientHeight = 200
  Color = $00C0C0C0
  object Pages: TPageControl
    Width = 300
    Height = 200
    object Sheet: TTabSheet
      Caption = 'Sheet'
      object Lamp: TqxgwBasicLed
        Left = 8
        Top = 8
        Active = True
        Light.Shape = stEllipse
        Light.BorderWidth = 3
        Support.Shape = stRoundRect
      end
      object Graph: TqxAGraph
        Left = 30
        Top = 8
        Width = 250
        Height = 150
        ScaleText = [stLeft, stBottom, stUseHMinMax]
        HorzMaxVal = 2.5
        GridType = gtBoth
        LstValues.Strings = (
          '1;2;3')
      end
    end
  end
end
