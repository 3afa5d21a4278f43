object Form1: TForm1
  ClientHeight = 60
  ClientWidth = 200
  Caption = 'Small'
  object PlushComboBox1: TPlushComboBox
    Left = 8
    Top = 8
    Width = 121
    Height = 27
    ComboStyle = ccsDropDown
    Items.Strings = (
      'One'
      'Two')
    ItemIndex = 0
  end
end
