object F: TForm
  ClientWidth = 200
  ClientHeight = 150
  object C: TqxLed
    Width = 2147483647
  end
end
