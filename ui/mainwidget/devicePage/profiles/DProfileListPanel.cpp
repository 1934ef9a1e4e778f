/*
 * Builds and keeps the device page's list of App-mode profiles. clearProfileList empties the
 * scroll area's layout and caches that layout; loadProfileList then adds one row per profile node
 * in the page's store, wires each row to the page's export, delete and click slots, and selects
 * the row whose index equals the page's current profile. addProfile writes a new profile inside
 * one save batch and then rebuilds the list. saveNameAndLink writes the header editors back for
 * the current profile. Rows belong to the list's container widget and are deleted later; the panel
 * holds plain pointers to them and a guarded pointer to the selected one.
 */
#include "ui/mainwidget/devicePage/profiles/DProfileListPanel.h"

#include "config/fixedText.h"
#include "config/profileConfigInfo.h"
#include "config/xmlInterface.h"
#include "config/xmlSaveBatch.h"
#include "ui/mainwidget/devicePage/DDevicePage.h"
#include "ui/mainwidget/devicePage/keyboardButCustom.h"
#include "ui/mainwidget/devicePage/keyboardPage.h"
#include "ui/mainwidget/devicePage/profiles/profileListItem.h"
#include "ui_DDevicePage.h"
#include "widgets/ArrowWidget.h"
#include "widgets/CbNotice.h"
#include "widgets/DialogProvider.h"
#include "widgets/proFileOperateMenuToolWidget.h"
#include "widgets/DSaveOutcome.h"

#include <QDebug>
#include <QFileInfo>
#include <QVBoxLayout>


// Parented to the page, so the panel goes when the page does and the held page reference never
// outlives it.
DProfileListPanel::DProfileListPanel(DDevicePage &page)
    : QObject(&page), m_page(page)
{
}

void DProfileListPanel::clearProfileList()
{
    // The layout is looked up again on each clear, and loadProfileList relies on this call to set
    // it before it checks it.
    m_profileListLayout = qobject_cast<QVBoxLayout *>(m_page.m_form->scrollAreaWidgetContents_2->layout());
    if (!m_profileListLayout)
        return;
    // Rows are always taken from the front, and count - 1 leaves the last item. For example, 4
    // rows plus the spacer give count 5, so 4 takes happen and the spacer stays. An empty layout
    // gives -1, and the loop does not run.
    const int rows = m_profileListLayout->count() - 1;
    for (int n = 0; n < rows; ++n) {
        QLayoutItem *item = m_profileListLayout->takeAt(0);
        if (!item)
            break;
        // Deferred: the row being torn down may be the one whose click got here.
        if (QWidget *widget = item->widget()) {
            widget->hide();
            widget->deleteLater();
        }
        // This frees only the layout wrapper; the row widget itself was already scheduled for
        // deletion above.
        delete item;
    }
}

void DProfileListPanel::loadProfileList(int noKeyRefresh)
{
    clearProfileList();
    // The cached rows and the selection are dropped before the early return, so no pointer to a
    // torn-down row survives even when there is no store.
    m_profileItems.clear();
    m_selectedProfileItem = nullptr;
    if (!m_page.m_xml || !m_profileListLayout)
        return;

    const std::string path = m_page.storePath();
    const xmlInterface::NodeList nodes = m_page.m_xml->SelectAllNodes(path);
    Ui_DDevicePage *form = m_page.m_form;
    for (const auto &node : nodes) {
        auto *row = new profileListItem(form->scrollAreaWidgetContents_2);
        connect(row, SIGNAL(sigExportProfileChildList(QString, QString)), &m_page,
                SLOT(onExportProfileChildList(QString, QString)));
        connect(row, SIGNAL(sigDeleteProfile(QString, QString)), &m_page, SLOT(onDeleteProfile(QString, QString)));
        connect(row, SIGNAL(sigProfileItemMouseClicked(QString, QString)), &m_page,
                SLOT(onProfileItemMouseClicked(QString, QString)));
        const QString index = QString::fromUtf8(node.first.c_str());
        row->setProfileInfo(index, QString::fromUtf8(node.second.c_str()));
        // Inserting at count - 1 puts each row before the trailing spacer, so rows appear in node
        // order.
        m_profileListLayout->insertWidget(m_profileListLayout->count() - 1, row);
        m_profileItems.append(row);

        // An index that is no number reads as 0, which no profile is.
        bool numeric = false;
        const int value = index.toInt(&numeric);
        // Only the matching row is selected, and the name and link editors are filled from that
        // profile's header in the file.
        if (numeric && value == m_page.m_profileIndex) {
            row->setSelected(true);
            profileConfigInfo header;
            m_page.m_xml->GetConfigInfo(path, node.first.c_str(), &header);
            form->textEdit_profileName->setPlainText(fixedTextRead(header.name));
            form->textEdit_profileLinkProgram->setPlainText(fixedTextRead(header.proFileAppName));
        } else {
            row->setSelected(false);
        }
    }
    // Key marks are only redrawn for device type 0, and only when the caller passed 0.
    if (!nodes.empty() && m_page.m_currentDeviceInfo.type == 0 && noKeyRefresh == 0)
        markAssignedKeys();
}

void DProfileListPanel::markAssignedKeys()
{
    if (!m_page.m_keyboardView)
        return;
    // The map is looked up by the code's number, and value() gives null for a code with no cap, so
    // such codes are skipped.
    const QMap<int, keyboardButCustom *> caps = m_page.m_keyboardView->getKeyButtonMap();
    for (const QString &code : qAsConst(m_page.m_customKeyCodes)) {
        if (keyboardButCustom *cap = caps.value(code.toInt()))
            cap->setCustomStatus(true);
    }
}

void DProfileListPanel::addProfile()
{
    if (!m_page.m_xml)
        return;
    {
        // The new profile is built by many edits and reaches the file whole,
        // in one write, or not at all.
        xmlSaveBatch batch(m_page.storePath());
        // The batch writes when this inner scope ends, which is before the list is rebuilt and the
        // notice is shown.
        storeNewProfile();
    }
    // Passing 2 leaves the key marks as they are.
    loadProfileList(2);
    m_page.m_notice->showNotice(DSaveOutcome::text(DDevicePage::tr("Add profile successful")), m_page.getNoticePoint());
}

void DProfileListPanel::storeNewProfile()
{
    const int kind = m_page.m_currentDeviceInfo.type;
    if (!QFileInfo(m_page.m_profileFilePath).isFile()) {
        // The file went away while the program ran: start it again the way
        // the device load does, so the new profile is a usable one.
        m_page.writeDefaultProfile(kind);
        return;
    }
    const std::string path = m_page.storePath();
    const xmlInterface::NodeList nodes = m_page.m_xml->SelectAllNodes(path);
    // The new index is one past the last node's index. A last node "3" gives index 4 and the name
    // "Profile4". An empty store starts from 1, which gives 2.
    int base = 1;
    if (!nodes.empty()) {
        base = QString::fromUtf8(nodes.back().first.c_str()).toInt();
        qDebug().noquote() << " key:" << base << " Value:" << QString::fromUtf8(nodes.back().second.c_str());
    }
    const int newIndex = base + 1;
    const QByteArray indexText = QByteArray::number(newIndex);
    const QByteArray name = QStringLiteral("Profile%1").arg(newIndex).toUtf8();
    // Device type 0 gets the node plus the default custom and keyboard lights, and type 1 gets the
    // node plus the mouse defaults. Any other type adds nothing.
    if (kind == 0) {
        m_page.m_xml->AddConfigNode(path, indexText.constData(), name.constData(), "", "", 0);
        m_page.createDefaultCustomLights(newIndex);
        m_page.setDefaultKeyboardLights(newIndex);
    } else if (kind == 1) {
        m_page.m_xml->AddConfigNode(path, indexText.constData(), name.constData(), "", "", 1);
        m_page.setDefaultMouseSettings(newIndex);
    }
}

void DProfileListPanel::selectAppPath()
{
    // Programs here carry no file-name extension, so every file is offered.
    const QString chosen = DialogProvider::instance()->getOpenFileName(
        &m_page, DDevicePage::tr("Select exe"), m_page.m_desktopPath, DDevicePage::tr("App(*)"));
    // A cancelled dialog, or a path that is not a regular file, leaves the link text unchanged.
    if (chosen.isEmpty() || !QFileInfo(chosen).isFile())
        return;
    m_page.m_form->textEdit_profileLinkProgram->clear();
    m_page.m_form->textEdit_profileLinkProgram->setPlainText(chosen);
}

void DProfileListPanel::saveNameAndLink()
{
    Ui_DDevicePage *form = m_page.m_form;
    const QString name = form->textEdit_profileName->toPlainText();
    // An empty name writes nothing and leaves the list untouched.
    if (name.isEmpty()) {
        m_page.m_notice->showNotice(DDevicePage::tr("Profile name can't empty"), m_page.getNoticePoint());
        return;
    }
    const QString link = form->textEdit_profileLinkProgram->toPlainText();
    if (m_page.m_xml) {
        // The key is the current profile's index text. The name and link are written as UTF-8, and
        // the third field is left empty.
        const QByteArray key = m_page.m_profileIndexText.toLatin1();
        m_page.m_xml->SetConfigInfo(m_page.storePath(), key.constData(), name.toUtf8().constData(),
                                    link.toUtf8().constData(), "");
    }
    // Passing 3 leaves the key marks alone. The page's name and label are updated after the list
    // is rebuilt.
    loadProfileList(3);
    m_page.m_notice->showNotice(DSaveOutcome::text(DDevicePage::tr("Modify profile info successful")), m_page.getNoticePoint());
    m_page.m_profileName = name;
    form->label_currentProfileName->setText(name);
}

void DProfileListPanel::showMoreOperateMenu()
{
    auto *content = new proFileOperateMenuToolWidget(&m_page);
    content->setWindowOpacity(1.0);
    // The previous menu is deleted later, so at most one menu stays live; the guarded pointer
    // clears itself once that menu is gone.
    if (m_profileMenu)
        m_profileMenu->deleteLater();
    m_profileMenu = new ArrowWidget(ArrowWidget::ArrowUp, &m_page);
    m_profileMenu->setFixedSize(240, 220);
    m_profileMenu->setArrowPos(113);
    m_profileMenu->setContentWidget(content);
    connect(content, SIGNAL(sigCloseMenuWidow()), &m_page, SLOT(onCloseMenuWidow()));
    // The handlers read the page's index and name when the signal fires, so they act on whichever
    // profile is current at that moment. Using the page as context drops these connections when
    // the page is destroyed.
    connect(content, &proFileOperateMenuToolWidget::sigProfileExport, &m_page,
            [this] { m_page.onExportProfileChildList(m_page.m_profileIndexText, m_page.m_profileName); });
    connect(content, &proFileOperateMenuToolWidget::sigProfileDelete, &m_page,
            [this] { m_page.onDeleteProfile(m_page.m_profileIndexText, m_page.m_profileName); });
    QWidget *button = m_page.m_form->pushButton_MoreOperate;
    m_profileMenu->placeBeside(button, QPoint(button->width() / 2, button->height() - 20));
    m_profileMenu->show();
    m_profileMenu->activateWindow();
    // The page keeps the menu as its current popup.
    m_page.m_popupWidget = m_profileMenu;
}

void DProfileListPanel::removeItem(profileListItem *row)
{
    // This takes the row out of the layout and the cache and clears the selection if it was this
    // row. Deletion is deferred because the row may be the sender of the delete click being
    // handled.
    if (m_profileListLayout)
        m_profileListLayout->removeWidget(row);
    m_profileItems.removeAll(row);
    if (m_selectedProfileItem == row)
        m_selectedProfileItem = nullptr;
    row->hide();
    row->deleteLater();
}
