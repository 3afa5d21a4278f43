object ColourForm: TColourForm
  Left = 200
  Top = 120
  BorderIcons = [biSystemMenu, biMinimize]
  BorderStyle = bsSingle
  Caption = 'Pick a colour'
  ClientHeight = 64
  ClientWidth = 336
  Color = clBtnFace
  Font.Charset = DEFAULT_CHARSET
  Font.Color = clWindowText
  Font.Height = -11
  Font.Name = 'MS Sans Serif'
  Font.Style = []
  PixelsPerInch = 96
  TextHeight = 13
  object NameCombo: TPlushComboBox
    Left = 176
    Top = 18
    Width = 145
    Height = 27
    ItemBitmap.File = 'skins/item.bmp'
    EditBitmap.File = 'skins/editB.bmp'
    ButtonBitmap.File = 'skins/button.bmp'
    ItemMargin = 3
    ListColor2 = 16051423
    EditMargin.CX = 14
    EditMargin.CY = 6
    ListWidth = -20
    ListPoint.X = 12
    ListPoint.Y = -3
    Color = 16579320
    Font.Charset = DEFAULT_CHARSET
    Font.Color = 4797223
    Font.Height = -12
    Font.Name = 'Segoe UI'
    Font.Style = []
    ParentFont = False
    TabOrder = 1
    Text = 'Black'
    Items.Strings = (
      'a colour of your own'
      'the one on the left')
  end
  object ColourCombo: TPlushCComboBox
    Left = 16
    Top = 18
    Width = 145
    Height = 27
    Prototype = NameCombo
    ItemMargin = 3
    ListColor2 = 16051423
    EditMargin.CX = 14
    EditMargin.CY = 6
    ListWidth = -20
    ListPoint.X = 12
    ListPoint.Y = -3
    Color = 16579320
    Font.Charset = DEFAULT_CHARSET
    Font.Color = 4797223
    Font.Height = -12
    Font.Name = 'Segoe UI'
    Font.Style = []
    ParentFont = False
    ItemIndex = 0
    TabOrder = 0
    Style = [cbStandardColors, cbPrettyNames]
    OnChange = ColourComboChange
  end
end
