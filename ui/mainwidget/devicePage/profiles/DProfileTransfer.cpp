/*
 * Moves profiles between the store and separate files, and deletes them. Export asks for a folder,
 * names the file after the profile, makes the file if needed and copies the profile into it in one
 * save batch; success needs both the copy's result and a clean save watch. Import accepts only a
 * regular file within the size limit, gets the key of the profile it holds, copies that profile in
 * as a new one and rebuilds the list. Delete refuses to remove the last profile. Otherwise it
 * drops the row, then deletes the node and, when the deleted profile was current, switches to the
 * first remaining profile in the same save batch.
 */
#include "ui/mainwidget/devicePage/profiles/DProfileTransfer.h"

#include "config/xmlInterface.h"
#include "config/xmlSaveBatch.h"
#include "config/xmlSaveWatch.h"
#include "ui/mainwidget/devicePage/DDevicePage.h"
#include "ui/mainwidget/devicePage/profiles/DProfileListPanel.h"
#include "widgets/CbNotice.h"
#include "widgets/DialogProvider.h"
#include "widgets/DSaveOutcome.h"

#include <QDebug>
#include <QFile>
#include <QFileInfo>

QString DProfileTransfer::exportFileName(const QString &profileName)
{
    QString name = profileName;
    // Slashes, backslashes and control characters become underscores, and every other character is
    // kept. For example, "A/B" becomes "A_B.xml".
    for (QChar &c : name) {
        if (c == QLatin1Char('/') || c == QLatin1Char('\\') || c.category() == QChar::Other_Control)
            c = QLatin1Char('_');
    }
    return name + QStringLiteral(".xml");
}

QByteArray DProfileTransfer::importableKey(const QString &path)
{
    // A pipe or a device would block the read for good.
    const QFileInfo info(path);
    // An empty result means the path is refused. importProfile treats that the same as a file with
    // no profile.
    if (!info.isFile() || info.size() > maxImportSize)
        return QByteArray();
    // Chosen as the copy reads the file, with the store's own parser.
    return QByteArray::fromStdString(xmlInterface::ImportableConfigKey(QFile::encodeName(path).toStdString()));
}

void DProfileTransfer::exportProfile(const QString &profileIndex, const QString &profileName)
{
    const QString folder = DialogProvider::instance()->getExistingDirectory(
        &m_page, DDevicePage::tr("Save directory"), m_page.m_desktopPath);
    if (folder.isEmpty()) {
        m_page.m_notice->showNotice(DDevicePage::tr("Please select save directory first"), m_page.getNoticePoint());
        return;
    }
    const QString path = folder + QLatin1Char('/') + exportFileName(profileName);
    const std::string target = QFile::encodeName(path).toStdString();
    // The watch is checked only after the batch scope has closed, so a failure in the batch's
    // final write also counts as a failed export.
    const xmlSaveWatch watch;
    bool written = false;
    {
        // A new export file is made and filled in one write.
        xmlSaveBatch batch(target);
        // An existing file is not made again, and the profile is copied into it.
        if (!QFileInfo(path).isFile())
            m_page.m_xml->CreateXmlFile(target);
        written = m_page.m_xml->CopyConfigToFile(m_page.storePath(), target, profileIndex.toUtf8().constData(), false);
    }
    written = written && !watch.failed();
    m_page.m_notice->showNotice(written ? DDevicePage::tr("Export profile successful")
                                        : DDevicePage::tr("Export profile failed"),
                                m_page.getNoticePoint());
}

void DProfileTransfer::importProfile()
{
    const QString path = DialogProvider::instance()->getOpenFileName(
        &m_page, DDevicePage::tr("Open profile file"), m_page.m_desktopPath, DDevicePage::tr("Profile files(*.xml)"));
    if (path.isEmpty()) {
        m_page.m_notice->showNotice(DDevicePage::tr("Please select import file first"), m_page.getNoticePoint());
        return;
    }
    // An empty key and a failed copy give the same notice, and the list is left unchanged.
    const QByteArray key = importableKey(path);
    if (key.isEmpty()
        || !m_page.m_xml->CopyConfigToFileAsNew(m_page.storePath(), QFile::encodeName(path).toStdString(),
                                                key.constData())) {
        m_page.m_notice->showNotice(DSaveOutcome::text(DDevicePage::tr("The file holds no profile")),
                                    m_page.getNoticePoint());
        return;
    }
    qDebug().noquote() << " key:" << key;
    // Passing 1 leaves the key marks alone.
    m_page.loadProfileList(1);
    m_page.m_notice->showNotice(DSaveOutcome::text(DDevicePage::tr("Import profile successful")),
                                m_page.getNoticePoint());
}

void DProfileTransfer::deleteProfile(profileListItem *sender, const QString &profileIndex)
{
    DProfileListPanel *panel = m_page.m_profilePanel;
    profileListItem *row = sender;
    if (!row) {
        // The header's menu names the current profile, not a row.
        for (profileListItem *item : panel->items()) {
            if (item->getProfileIndex() == profileIndex)
                row = item;
        }
    }
    if (!row || !m_page.m_xml)
        return;
    const std::string path = m_page.storePath();
    // The count comes from the store's nodes, not the rows. A store with one profile keeps it.
    if (m_page.m_xml->SelectAllNodes(path).size() <= 1) {
        m_page.m_notice->showNotice(DDevicePage::tr("Need keep at least one profile"), m_page.getNoticePoint());
        return;
    }
    // The row leaves the list before the file changes, and it is deleted later.
    panel->removeItem(row);
    {
        // Deleting the current profile makes the first one current: the
        // file loses the one and names the other in the same write.
        xmlSaveBatch batch(path);
        m_page.m_xml->DeleteNode(path, profileIndex.toUtf8().constData());
        switchAwayFromDeleted(profileIndex);
    }
    m_page.m_notice->showNotice(DSaveOutcome::text(DDevicePage::tr("Delete profile successful")), m_page.getNoticePoint());
}

void DProfileTransfer::switchAwayFromDeleted(const QString &profileIndex)
{
    bool numeric = false;
    const int deleted = profileIndex.toInt(&numeric);
    // Deleting a profile other than the current one needs no switch. An index that is no number is
    // never current.
    if (!numeric || deleted != m_page.m_profileIndex)
        return;
    DProfileListPanel *panel = m_page.m_profilePanel;
    // Clearing the selection matters because switchFromList skips the switch when its target is
    // already the selected row.
    panel->setSelectedItem(nullptr);
    const xmlInterface::NodeList nodes = m_page.m_xml->SelectAllNodes(m_page.storePath());
    if (nodes.empty())
        return;
    // With the flag set, the switch takes the panel's first row. The deleted row has already been
    // removed, so that is the first remaining profile.
    panel->setSelectFirstItem(true);
    m_page.onProfileItemMouseClicked(QString::fromUtf8(nodes.front().first.c_str()),
                                     QString::fromUtf8(nodes.front().second.c_str()));
}
