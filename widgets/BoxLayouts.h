#pragma once

#include <QMargins>

class QHBoxLayout;
class QVBoxLayout;
class QWidget;

// Box layouts of hand-built forms, with their spacing and margins set.
QVBoxLayout *vbox(QWidget *owner, int spacing, const QMargins &margins);
QHBoxLayout *hbox(QWidget *owner, int spacing, const QMargins &margins);
// The same margin on every side.
QVBoxLayout *vbox(QWidget *owner, int spacing, int margin);
QHBoxLayout *hbox(QWidget *owner, int spacing, int margin);
