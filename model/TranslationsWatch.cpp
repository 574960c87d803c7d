// SPDX-License-Identifier: GPL-3.0-or-later
#include "TranslationsWatch.h"

#include <QCoreApplication>
#include <QEvent>
#include <QPointer>
#include <QThread>

namespace {

quint64 Generation = 0;

// Installing or removing a translator sends the application a LanguageChange event.
class TWatcher : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::LanguageChange)
            ++Generation;
        return false;
    }
};

} // namespace

quint64 TranslationsGeneration()
{
    QCoreApplication* app = QCoreApplication::instance();
    if (!app || QThread::currentThread() != app->thread())
        return 0;
    // A child of the application, gone with it: a new application gets a new watcher, and a new
    // count.
    static QPointer<TWatcher> watcher;
    if (!watcher) {
        watcher = new TWatcher(app);
        app->installEventFilter(watcher);
        ++Generation;
    }
    return Generation;
}
