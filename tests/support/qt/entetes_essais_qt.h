#pragma once
// The headers of the page tests, compiled once for all of them: the test
// headers and the Qt classes the pages are driven through.
#include "support/entetes_essais.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QImage>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>
