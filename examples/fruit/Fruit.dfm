object Form1: TForm1
  Left = 200
  Top = 120
  BorderIcons = [biSystemMenu, biMinimize]
  BorderStyle = bsSingle
  Caption = 'Fruit'
  ClientHeight = 96
  ClientWidth = 320
  Color = clBtnFace
  Font.Charset = DEFAULT_CHARSET
  Font.Color = clWindowText
  Font.Height = -11
  Font.Name = 'MS Sans Serif'
  Font.Style = []
  PixelsPerInch = 96
  TextHeight = 13
  object FruitCombo: TPlushComboBox
    Left = 16
    Top = 16
    Width = 137
    Height = 27
    ItemBitmap.File = 'highlight.bmp'
    EditBitmap.File = 'edit.bmp'
    ButtonBitmap.File = 'button.bmp'
    ComboStyle = ccsDropDownList
    ItemMargin = 3
    ListColor2 = 15138790
    EditMargin.CX = 14
    EditMargin.CY = 6
    ListWidth = -20
    ListPoint.X = 12
    ListPoint.Y = -3
    Font.Charset = DEFAULT_CHARSET
    Font.Color = 2968375
    Font.Height = -12
    Font.Name = 'Segoe UI'
    Font.Style = []
    ItemIndex = 2
    ParentFont = False
    TabOrder = 0
    Text = 'Pear'
    Items.Strings = (
      'Apple'
      'Cherry'
      'Pear'
      'Plum'
      'Quince')
  end
  object BasketCombo: TPlushComboBox
    Left = 168
    Top = 16
    Width = 137
    Height = 27
    Prototype = FruitCombo
    ItemMargin = 3
    ListColor2 = 15138790
    EditMargin.CX = 14
    EditMargin.CY = 6
    ListWidth = -20
    ListPoint.X = 12
    ListPoint.Y = -3
    Font.Charset = DEFAULT_CHARSET
    Font.Color = 2968375
    Font.Height = -12
    Font.Name = 'Segoe UI'
    Font.Style = []
    ParentFont = False
    ItemIndex = 0
    TabOrder = 1
    Text = 'a full basket'
    Items.Strings = (
      'a full basket'
      'half a basket'
      'an empty basket')
  end
end
