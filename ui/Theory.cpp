// The theory panel, shown in place of the ring rows and the picture.
#include "MainOrlak.h"

#include "Image.h"
#include "UpDown.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPlainTextEdit>

void TVemto::cbTheoryClick(QObject*)
{
    // The panel spans the client width from just below the top row to the bottom edge.
    auto* memo = Control<QPlainTextEdit>("memTheory");
    const int top = Control<QComboBox>("cbVar")->geometry().bottom() + 2;
    memo->setGeometry(0, top, width(), height() - top);

    const bool checked = Control<QCheckBox>("cbTheory")->isChecked();
    memo->setVisible(checked);
    for (const TRingRow& row : RingCtl) {
        row.cb->setVisible(!checked);
        row.ud->setVisible(!checked);
        row.lb->setVisible(!checked);
    }
    Control<TUpDown>("udImg")->setVisible(!checked);
    Control<TImage>("imgRes")->setVisible(!checked);
}
