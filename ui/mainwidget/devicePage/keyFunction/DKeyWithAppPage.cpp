/*
 * Page that makes a key launch a program. The select button opens a file dialog on the desktop,
 * and setChoice records the absolute path and shows it in a read-only box. OK saves the path as an
 * OperateOpenApp item, but only if the file still exists. loadKeyFunction resets the choice to the
 * key's stored program, or to nothing when the key holds another kind.
 */
#include "ui/mainwidget/devicePage/keyFunction/DKeyWithAppPage.h"

#include "platform/HomeFolder.h"
#include "widgets/styleSheetColours.h"
#include "config/fixedText.h"
#include "device/KeyOperateType.h"
#include "widgets/DialogProvider.h"
#include "widgets/CaptionElide.h"

#include <QDebug>
#include <QFileInfo>
#include <QLabel>
#include <QPushButton>
#include <QTextEdit>
#include <QVBoxLayout>

DKeyWithAppPage::DKeyWithAppPage(QWidget *parent)
    : DKeyFunctionPageBase(parent)
{
    setObjectName(QStringLiteral("DKeyWithAppPage"));
    resize(223, 523);
    auto *column = new QVBoxLayout(this);
    column->setObjectName(QStringLiteral("verticalLayout"));
    column->setSpacing(9);
    // The title, the path box and the select button share one raised panel with a bottom margin of
    // 9.
    QVBoxLayout *inner = addPanel(column, "frame_12", "verticalLayout_19");
    inner->setContentsMargins(0, 0, 0, 9);
    m_title = new QLabel(this);
    m_title->setObjectName(QStringLiteral("label_10"));
    // Bold and long in some languages: wrapped within the panel.
    m_title->setWordWrap(true);
    inner->addWidget(m_title);
    m_pathBox = new QTextEdit(this);
    m_pathBox->setObjectName(QStringLiteral("textEdit_appPath"));
    m_pathBox->setReadOnly(true);
    inner->addWidget(m_pathBox);
    m_select = new QPushButton(this);
    m_select->setObjectName(QStringLiteral("pushButton_selectAppPath"));
    m_select->setMinimumHeight(30);
    CaptionElide::attach(m_select);
    inner->addWidget(m_select);
    QFrame *buttons = createButtonFrame(&m_ok, &m_cancel);
    // A margin of 9 above the OK/Cancel row separates it from the panel.
    buttons->layout()->setContentsMargins(0, 9, 0, 0);
    column->addWidget(buttons);
    column->addItem(new QSpacerItem(20, 201, QSizePolicy::Minimum, QSizePolicy::Expanding));
    QMetaObject::connectSlotsByName(this);
    retranslate();
    applyTheme();
}

void DKeyWithAppPage::retranslate()
{
    setWindowTitle(tr("Form"));
    m_title->setText(tr("Select app"));
    m_pathBox->setPlaceholderText(tr("App path：D:/Notawrix 3/Notawrix.exe"));
    m_select->setText(tr("Select application"));
    m_ok->setText(tr("OK"));
    m_cancel->setText(tr("Cancel"));
}

void DKeyWithAppPage::applyTheme()
{
    setStyleSheet(styleSheetColours::normalise(textBoxPageSheet()));
    // The select button takes the shared button look with square corners.
    m_select->setStyleSheet(styleSheetColours::normalise(buttonFrameSheet(0)));
    m_buttonFrame->setStyleSheet(styleSheetColours::normalise(buttonFrameSheet()));
}

void DKeyWithAppPage::setChoice(const QString &path)
{
    m_appPath = path;
    // Cleared first, so an empty path leaves the box empty with its placeholder showing.
    m_pathBox->clear();
    if (!path.isEmpty())
        m_pathBox->append(path);
}

void DKeyWithAppPage::loadKeyFunction()
{
    const customKeyInfo item = readKeyItem();
    // A stored program that is gone is still shown, but OK will not write it.
    setChoice(holdsKind(item, OperateOpenApp) ? fixedTextRead(item.Value) : QString());
}

void DKeyWithAppPage::on_pushButton_selectAppPath_clicked()
{
    qDebug().noquote() << "--------------- selectAppPath -----------------";
    const QString desktop = HomeFolder::desktop();
    // Programs here carry no file-name extension, so every file is offered.
    const QString chosen =
        DialogProvider::instance()->getOpenFileName(this, tr("Select exe"), desktop, tr("App(*)"));
    // A cancelled dialog returns an empty string and keeps the previous choice.
    if (chosen.isEmpty())
        return;
    const QFileInfo info(chosen);
    // A directory, or a path that no longer exists, is ignored as well.
    if (!info.isFile())
        return;
    setChoice(info.absoluteFilePath());
}

void DKeyWithAppPage::on_pushButton_OK_clicked()
{
    // Asked afresh: the file may have gone since it was picked.
    if (m_appPath.isEmpty() || !QFileInfo(m_appPath).isFile())
        return;
    // Repeat and mode take their defaults of 1.
    saveKeyItem(OperateOpenApp, m_appPath);
}
