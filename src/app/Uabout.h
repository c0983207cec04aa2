// The about box.
#pragma once

#include <QDialog>

class QFrame;
class QLabel;
class QPushButton;

namespace korvo {

class Tfabout final : public QDialog {
    Q_OBJECT
public:
    // Ends by calling FormCreate, which shows the box without blocking, so it is already visible
    // when the constructor returns.
    explicit Tfabout(QWidget *parent);

    QFrame *Panel1;
    QLabel *company;
    QLabel *l0, *l1, *L2, *L3, *L4, *L5, *L6, *L7, *l8;
    QPushButton *Okbtn;

    void OkbtnClick();

private:
    void FormCreate();
};

}   // namespace korvo
