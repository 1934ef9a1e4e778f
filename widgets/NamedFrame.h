#pragma once

class QFrame;
class QWidget;

// A plain frame of hand-built forms, named for style sheets and tests.
QFrame *newFrame(QWidget *parent, const char *name);
