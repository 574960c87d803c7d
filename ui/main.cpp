#include "Element.h"
#include "MainOrlak.h"
#include "Value.h"

#include <QApplication>
#include <cstdio>

int main(int argc, char* argv[])
{
    try {
        BuildElemList();
    } catch (const EResNotFound& e) {
        std::fprintf(stderr, "colormark: %s\n", e.what());
        FreeElemList();
        return 1;
    }

    int rc = 0;
    {
        QApplication app(argc, argv);
        QApplication::setApplicationName(QStringLiteral("Цветовая маркировка компонентов"));
        QGuiApplication::setDesktopFileName(QStringLiteral("org.colormark.Colormark"));
        SetDecimalSeparator(SystemDecimalSeparator());
        TVemto window;
        window.show();
        rc = QApplication::exec();
    }
    FreeElemList();
    return rc;
}
