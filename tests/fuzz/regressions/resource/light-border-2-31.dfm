object F: TForm
  ClientWidth = 200
  ClientHeight = 150
  object C: TqxgwBasicLed
    Light.BorderWidth = 2147483647
    Light.BorderStyle = bsSingle
  end
end
