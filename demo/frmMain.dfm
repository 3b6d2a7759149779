object fmMain: TfmMain
  Left = 491
  Top = 221
  BorderIcons = [biSystemMenu, biMinimize]
  BorderStyle = bsSingle
  Caption = 'qxGlowpanel components Demo project'
  ClientHeight = 321
  ClientWidth = 505
  Color = clBtnFace
  Font.Height = -11
  Font.Name = 'MS Sans Serif'
  OnCloseQuery = FormCloseQuery
  OnCreate = FormCreate
  OnShow = FormShow
  object qxgwBasicLed1: TqxgwBasicLed
    Left = 160
    Top = 288
    Width = 13
    Height = 13
    Active = False
    StandBy = False
    Light.Shape = stRectangle
    Light.Width = 7
    Light.Height = 7
    Light.BorderStyle = bsNone
    Light.BorderWidth = 1
    Light.BorderColor = clMaroon
    Light.ActiveColor = clRed
    Light.InactiveColor = clBlack
    Light.StandByColor = clSilver
    Light.HilightColor = clWhite
    Light.ShaddowColor = clGray
    Support.Shape = stRectangle
    Support.BorderStyle = bsRaised
    Support.BorderWidth = 1
    Support.BorderColor = clMaroon
    Support.ActiveColor = clMaroon
    Support.InactiveColor = clGray
    Support.StandByColor = clSilver
    Support.HilightColor = clWhite
    Support.ShaddowColor = clGray
    LightHorzOffset = 0
    LightVertOffset = 0
  end
  object PageControl1: TPageControl
    Left = 8
    Top = 8
    Width = 489
    Height = 265
    ActivePage = tsVumeter
    TabOrder = 0
    object tsDGraph: TTabSheet
      Caption = 'DGraph'
    end
    object tsAGraph: TTabSheet
      Caption = 'AGraph'
    end
    object tsSwitch: TTabSheet
      Caption = 'Switches'
    end
    object tsSlider: TTabSheet
      Caption = 'Potentiometers'
    end
    object tsDisplay: TTabSheet
      Caption = 'Display'
    end
    object tsVumeter: TTabSheet
      Caption = 'Vumeter and Gauge'
    end
  end
  object btnRandomGen: TButton
    Left = 8
    Top = 288
    Width = 145
    Height = 25
    Caption = 'Start Random generator'
    TabOrder = 1
    OnClick = btnRandomGenClick
  end
  object Timer1: TTimer
    Enabled = False
    Interval = 200
    OnTimer = Timer1Timer
  end
end
