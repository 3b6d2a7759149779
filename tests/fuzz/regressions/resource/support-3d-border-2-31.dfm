object F: TForm
  ClientWidth = 200
  ClientHeight = 150
  object C: TqxgwBasicLed
    Support.BorderWidth = 2147483647
    Support.BorderStyle = bsRaised
  end
end
