// SPDX-License-Identifier: GPL-3.0-or-later
#include "UpDownAccessible.h"

#include "UpDown.h"

#include <QAccessibleWidget>

namespace {

// Presents the control as a spin box: the factory makes the object, interface_cast() hands out its
// value part, and the value methods read the control directly, so no copy can go stale.
class TUpDownAccessible : public QAccessibleWidget, public QAccessibleValueInterface
{
public:
    explicit TUpDownAccessible(TUpDown* upDown)
        : QAccessibleWidget(upDown, QAccessible::SpinBox)
    { }

    void* interface_cast(QAccessible::InterfaceType type) override
    {
        // The cast picks the second base's subobject; a bare this, returned as void*, would carry
        // the wrong address.
        if (type == QAccessible::ValueInterface)
            return static_cast<QAccessibleValueInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    QVariant currentValue() const override { return UpDown()->Position(); }
    // Moving the value from outside is a user's action: it steps like the arrows do.
    void setCurrentValue(const QVariant& value) override { UpDown()->StepTo(value.toInt()); }
    QVariant maximumValue() const override { return UpDown()->Max(); }
    QVariant minimumValue() const override { return UpDown()->Min(); }
    QVariant minimumStepSize() const override { return 1; }

private:
    TUpDown* UpDown() const { return static_cast<TUpDown*>(widget()); }
};

} // namespace

QAccessibleInterface* UpDownAccessibleFactory(const QString& className, QObject* object)
{
    if (className == QLatin1String("TUpDown") && object && object->isWidgetType())
        return new TUpDownAccessible(static_cast<TUpDown*>(object));
    // A null result tells Qt that this factory does not serve the class, so it goes on looking
    // elsewhere.
    return nullptr;
}
