# Sources of the control library, by folder.
set(VTLQTLIB_SOURCES
  resources/VTLQJson.cpp
  resources/VTLQPackageReader.cpp
  resources/VTLQColourParsing.cpp
  resources/VTLQNinePatchCache.cpp
  resources/VTLQPainting.cpp
  resources/VTLQResourceManager.cpp
  resources/VTLQStyleSheetReader.cpp
  resources/VTLQStyles.cpp
  resources/VTLQTextDecoding.cpp

  runtime/CScrollBarStyle.cpp
  runtime/VTLQControlBase.cpp
  runtime/VTLQControlBaseImpl.cpp
  runtime/VTLQControlRegistry.cpp
  runtime/VTLQDescriptionLoader.cpp
  runtime/VTLQLibrary.cpp
  runtime/VTLQPlatform.cpp
  runtime/VTLQScrollBar.cpp
  runtime/VTLQScrollBarPair.cpp
  runtime/VTLQWindow.cpp
  runtime/VTLQWindowImpl.cpp
  runtime/IVTLQControlBase.h
  runtime/VTLQControl.h
  runtime/VTLQControlDefinitions.h
  runtime/VTLQLimits.h

  controls/VTLQCanvas.cpp
  controls/VTLQContainer.cpp
  controls/VTLQGroupBox.cpp
  controls/VTLQCheckBox.cpp
  controls/VTLQImage.cpp
  controls/VTLQLabel.cpp
  controls/VTLQLabelEx.cpp
  controls/VTLQPushButton.cpp
  controls/VTLQRadioButton.cpp
  controls/VTLQToggleSkin.cpp
  controls/VTLQStandardControls.cpp

  charts/VTLQChartControl.cpp
  charts/VTLQChartSkin.cpp
  charts/VTLQColumnChart.cpp
  charts/VTLQPieChart.cpp
  charts/VTLQSvgItem.cpp
  charts/VTLQSvgView.cpp
)
