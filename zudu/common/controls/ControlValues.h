#pragma once

#include <QVariantList>

class QWidget;

/// What all input controls inside `container` hold. Two results differ when one of them was changed in between.
QVariantList controlValues(const QWidget& container);
