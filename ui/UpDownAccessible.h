// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QAccessibleInterface;
class QObject;
class QString;

// Lets assistive technology see a TUpDown as a spin box with a value and its range.
QAccessibleInterface* UpDownAccessibleFactory(const QString& className, QObject* object);
