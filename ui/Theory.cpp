// SPDX-License-Identifier: GPL-3.0-or-later
// The theory panel, shown in place of the ring rows and the picture.
#include "MainOrlak.h"

#include "Element.h"
#include "Image.h"
#include "UpDown.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPlainTextEdit>

void TVemto::cbTheoryClick(QObject*)
{
    // The panel is made the first time it is asked for: most sessions never show it, and
    // the window comes up sooner without it.
    auto* memo = static_cast<QPlainTextEdit*>(OnDemandControl("memTheory"));
    memo->setGeometry(TheoryRect());

    const bool checked = cbTheory->isChecked();
    memo->setVisible(checked);
    ShowTheory();
    ShowCompactRows();
    udImg->setVisible(!checked);
    imgRes->setVisible(!checked);
}

void TVemto::ShowTheory()
{
    // A hidden panel gets its text when it is next shown, so a scheme switch does not lay out
    // text nobody sees.
    auto* memo = findChild<QPlainTextEdit*>(QStringLiteral("memTheory"));
    if (!memo || memo->isHidden())
        return;
    memo->setPlainText((*ElemList)[Scheme()]->Theory.join(QLatin1Char('\n')));
}
