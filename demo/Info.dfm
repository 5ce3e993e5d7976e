object frmInfo: TfrmInfo
  Left = 590
  Top = 170
  BorderStyle = bsSingle
  Caption = 'Information...'
  ClientWidth = 492
  ClientHeight = 573
  Color = clBtnFace
  Font.Charset = DEFAULT_CHARSET
  Font.Color = clWindowText
  Font.Height = -11
  Font.Name = 'MS Sans Serif'
  Font.Style = []
  Position = poScreenCenter
  object Memo1: TMemo
    Left = 0
    Top = 0
    Width = 492
    Height = 488
    Align = alClient
    Color = clCream
    Lines.Strings = (
      'VEvEvozevUduv - licence terms'
      '============================='
      ''
      'This demonstration program and the VEvEvozevUduv component are offered to you'
      'under the following terms. By installing or using the component you accept them.'
      ''
      '1. Trying it. You may install the component and use it free of charge for as long'
      '   as you need to decide whether it suits your work. Programs you build while'
      '   trying it are for your own evaluation only.'
      ''
      '2. Registered use. Once registered, you may use the component in any number of'
      '   your own programs and hand those programs to others, free of further charge,'
      '   for as long as you like.'
      ''
      '3. What you may not do. You may not sell, rent or give away the component itself,'
      '   its source text or a changed copy of it as a component, nor offer it as part of'
      '   a collection of components, without written permission.'
      ''
      '4. No warranty. The component is provided as it is. You use it at your own risk:'
      '   the authors answer for no loss or damage that comes from using it or from being'
      '   unable to use it, as far as the law allows.'
      ''
      '5. Support. Questions and reports of faults are welcome through the web page.'
      '   Answers are given as time allows; registered users come first.'
      ''
      'Notice of rights'
      '----------------'
      ''
      'VEvEvozevUduv, this demonstration program and their documentation are'
      'copyright (c) ViZedo. All rights reserved. The names of the component and'
      'of its maker may not be used to promote other products without permission.'
      ''
      'Click "Close" to go back to the grid.')
    TabOrder = 0
    AccessibleName = 'Information'
  end
  object Panel1: TPanel
    Left = 0
    Top = 488
    Width = 492
    Height = 85
    Align = alBottom
    BevelOuter = bvNone
    Color = clCream
    TabOrder = 1
    object BitBtn7: TBitBtn
      Left = 209
      Top = 10
      Width = 75
      Height = 65
      Caption = 'Close'
      ModalResult = 1
      TabOrder = 0
      Glyph = 'door'
      Layout = blGlyphBottom
    end
  end
end
