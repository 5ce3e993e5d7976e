#pragma once

// A drop-down list's window: Qt's combo box, with its open list at least as
// wide as its longest item however narrow the box, and named for assistive
// technology by its control.

#include <QComboBox>

class TComboBox;

class TComboWidget : public QComboBox {
public:
    TComboWidget(TComboBox* control, QWidget* parent);

    TComboBox* Control() const { return control_; }

    // The library's lists are often laid out just wide enough for the chosen
    // word, and Qt widens the open list only in styles that show it as a popup
    // menu.
    void showPopup() override;

private:
    TComboBox* control_;
};
