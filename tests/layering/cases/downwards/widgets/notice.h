#pragma once
#include "config/store.h"
#include <QWidget>
#include "ui_notice.h"
