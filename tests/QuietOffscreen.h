// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QtGlobal>

// The offscreen platform warns each time a popup asks to be raised or to grab the keyboard;
// those warnings say nothing about the program, so they are dropped before they crowd out the
// test's own messages.
inline void QuietOffscreenPlatform()
{
    static QtMessageHandler previous = nullptr;
    previous = qInstallMessageHandler(
        [](QtMsgType type, const QMessageLogContext& context, const QString& message) {
            if (type == QtWarningMsg
                && message.startsWith(QLatin1String("This plugin does not support")))
                return;
            previous(type, context, message);
        });
}
