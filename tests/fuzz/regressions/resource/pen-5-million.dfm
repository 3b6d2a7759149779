object F: TForm
  ClientWidth = 200
  ClientHeight = 150
  object C: TqxgwBasicLed
    Light.BorderWidth = 5000000
  end
end
