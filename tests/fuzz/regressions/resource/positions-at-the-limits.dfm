object F: TForm
  ClientWidth = 200
  ClientHeight = 150
  object C: TqxgwBasicLed
    Left = 2147483647
    Top = -2147483648
    Light.Left = 2147483647
    Light.Top = -2147483648
  end
end
