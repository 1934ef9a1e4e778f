/*
 * Moves single macros between the page's macro file and standalone XML files chosen through
 * replaceable file dialogs. Export reads the selected macro's events, writes them as one batch
 * into a new file, then reads that file back to decide between the success and failure message.
 * Import reads the last macro of the chosen file and keeps only fully valid down/up pairs, within
 * the page's row limit. It appends them as a new macro after the highest existing index, then
 * reloads the page's list.
 */
#include "ui/mainwidget/macroPage/DMacroExchange.h"

#include "config/fixedText.h"
#include "config/xmlInterface.h"
#include "config/xmlSaveBatch.h"
#include "ui/mainwidget/macroPage/DMacroFileDialogs.h"
#include "ui/mainwidget/macroPage/DMacroListItem.h"
#include "ui/mainwidget/macroPage/DMacroPage.h"
#include "ui/mainwidget/macroPage/DMacroRecorder.h"
#include "widgets/DSaveOutcome.h"
#include "widgets/DialogProvider.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSet>

#include <tinyxml.h>

#include <vector>

namespace {
bool isMouseCode(int code)
{
    // These are the six values DMacroEventEditor::mouseCode gives for the three buttons, down and
    // up.
    return code == 513 || code == 514 || code == 516 || code == 517 || code == 519 || code == 520;
}

bool readNumber(const char *text, int low, int high, int *out)
{
    bool ok = false;
    const QString s = QString::fromLatin1(text);
    const int value = s.toInt(&ok, 10);
    // Surrounding whitespace is rejected: " 5" fails even though it parses. Out-of-range values
    // fail too, and *out is left unchanged.
    if (!ok || s.trimmed() != s || value < low || value > high)
        return false;
    *out = value;
    return true;
}

// One event of an exchange file, checked whole: every attribute present and
// in range. Missing attributes are never taken from a neighbour.
bool readEvent(const TiXmlElement *element, macroItemInfo *out)
{
    // Exactly 16 lowercase hex digits.
    static const QRegularExpression markPattern(QStringLiteral("^[0-9a-f]{16}$"));
    const char *mark = element->Attribute("mark");
    const char *delay = element->Attribute("delay");
    const char *type = element->Attribute("type");
    const char *keyCode = element->Attribute("keyCode");
    const char *codeName = element->Attribute("codeName");
    const char *operate = element->Attribute("operateExplain");
    if (!mark || !delay || !type || !keyCode || !codeName || !operate)
        return false;
    if (!markPattern.match(QString::fromLatin1(mark)).hasMatch())
        return false;
    int value = 0;
    if (!readNumber(delay, 0, DMacroRecorder::maxDelay, &value))
        return false;
    if (!readNumber(keyCode, -1, 1000, &value))
        return false;
    // Key codes must be at most 255, and mouse events must use one of the six mouse codes.
    // Example: a key with 300, or a mouse event with 515, is rejected.
    const QLatin1String kind(type);
    if (kind == QLatin1String("key")) {
        if (value > 255)
            return false;
    } else if (kind != QLatin1String("mouse") || !isMouseCode(value)) {
        return false;
    }
    const QLatin1String direction(operate);
    if (direction != QLatin1String("down") && direction != QLatin1String("up"))
        return false;
    // The fields are kept as the file's text, not re-formatted from the parsed numbers.
    fixedTextCopy(out->mark, mark);
    fixedTextCopy(out->delay, delay);
    fixedTextCopy(out->type, type);
    fixedTextCopy(out->keyCode, keyCode);
    fixedTextCopy(out->codeName, codeName);
    fixedTextCopy(out->operateExplain, operate);
    return true;
}
}

DMacroExchange::DMacroExchange(DMacroPage &page)
    : page(page)
    , dialogs(new DMacroFileDialogs)
{
}

DMacroExchange::~DMacroExchange() = default;

void DMacroExchange::setFileDialogs(DMacroFileDialogs *newDialogs)
{
    // Null restores the default dialogs.
    dialogs.reset(newDialogs ? newDialogs : new DMacroFileDialogs);
}

QString DMacroExchange::fileNameOf(const QString &macroName)
{
    // Examples: "a/b" gives "a_b", "" gives "_", "." gives "__" and ".." gives "___".
    QString name = macroName;
    name.replace(QLatin1Char('/'), QLatin1Char('_'));
    name.replace(QChar(0), QLatin1Char('_'));
    if (name.isEmpty() || name == QLatin1String(".") || name == QLatin1String(".."))
        name.replace(QLatin1Char('.'), QLatin1Char('_')).prepend(QLatin1Char('_'));
    return name;
}

std::list<macroItemInfo> DMacroExchange::readValidEvents(const std::string &path, const char *index)
{
    std::list<macroItemInfo> result;
    // A separate store reads the source, apart from the page's own.
    xmlInterface store;
    const std::shared_ptr<TiXmlElement> macro = store.FindNode(path, index);
    if (!macro)
        return result;

    std::vector<macroItemInfo> events;
    QSet<QString> badMarks;
    for (const TiXmlElement *e = macro->FirstChildElement(); e; e = e->NextSiblingElement()) {
        macroItemInfo item;
        if (readEvent(e, &item)) {
            events.push_back(item);
        } else if (const char *mark = e->Attribute("mark")) {
            badMarks.insert(QString::fromLatin1(mark));
        }
    }
    // Only whole pairs, a down before its up, each mark once.
    QHash<QString, int> downs, ups;
    for (std::size_t i = 0; i < events.size(); ++i) {
        const QString mark = QString::fromLatin1(events[i].mark);
        const bool down = qstrcmp(events[i].operateExplain, "down") == 0;
        QHash<QString, int> &seen = down ? downs : ups;
        // A repeated direction, or an up seen before its down, spoils the mark. Example: down A,
        // up A, up A drops the whole pair A.
        if (seen.contains(mark) || (!down && !downs.contains(mark)))
            badMarks.insert(mark);
        seen.insert(mark, int(i));
    }
    QSet<QString> kept;
    int count = 0;
    for (std::size_t i = 0; i < events.size(); ++i) {
        const QString mark = QString::fromLatin1(events[i].mark);
        // A down whose mark has no up, or a mark that was spoiled, is skipped.
        if (qstrcmp(events[i].operateExplain, "down") != 0 || badMarks.contains(mark) || !ups.contains(mark))
            continue;
        // The first pair that would pass the limit stops the scan, so later pairs are never kept,
        // even small ones.
        if (count + 2 > DMacroPage::maxEventRows)
            break;
        kept.insert(mark);
        count += 2;
    }
    // Kept events come out in the file's order.
    for (const macroItemInfo &item : events) {
        if (kept.contains(QString::fromLatin1(item.mark)))
            result.push_back(item);
    }
    return result;
}

void DMacroExchange::exportMacro(const QString &index, const QString &name)
{
    // The directory is asked for before the store is checked.
    const QString dir = dialogs->existingDirectory(&page, DMacroPage::tr("Save directory"), page.m_importDir);
    if (dir.isEmpty()) {
        page.showToast(DMacroPage::tr("Please select save directory first"));
        return;
    }
    if (!page.m_xml)
        return;
    std::list<macroItemInfo> events;
    const QByteArray key = index.toLatin1();
    page.m_xml->SelectAll(page.macroPath(), key.constData(), name.toStdString(), &events);

    const QString target = QDir(dir).filePath(fileNameOf(name) + QStringLiteral(".xml"));
    // When the file exists, answering No leaves it and ends the export without a message.
    if (QFileInfo::exists(target)
        && !DialogProvider::instance()->askYesNo(
            &page, DMacroPage::tr("Tip"),
            DMacroPage::tr("%1 already exists. Do you want to replace it?").arg(QFileInfo(target).fileName()),
            DMacroPage::tr("Yes"), DMacroPage::tr("No")))
        return;
    // QFile::encodeName gives the path in the local 8-bit file-name encoding.
    const std::string targetPath = QFile::encodeName(target).toStdString();
    bool ok = true;
    {
        // Built in memory and written once: a file that was there is
        // replaced by the whole export or kept as it was.
        xmlSaveBatch batch(targetPath);
        // Each step runs only if the one before it succeeded.
        ok = page.m_xml->CreateXmlFile(targetPath)
             && page.m_xml->AddMacroNode(targetPath, key.constData(), name.toUtf8().toStdString())
             && page.m_xml->AddItems(targetPath, events, key.constData());
    }
    // The batch's own save comes at its end: the file is read back to know
    // it holds the macro.
    std::list<macroItemInfo> written;
    page.m_xml->SelectAll(targetPath, key.constData(), std::string(), &written);
    // Success needs every step to have succeeded, no save failure reported by DSaveOutcome, the
    // macro node present in the file, and as many events read back as were exported.
    ok = ok && !DSaveOutcome::failed() && page.m_xml->FindNode(targetPath, key.constData())
         && written.size() == events.size();
    page.showToast(ok ? DMacroPage::tr("Export macro successful") : DMacroPage::tr("Export macro failed"));
}

void DMacroExchange::importMacro()
{
    const QString file = dialogs->openFileName(&page, DMacroPage::tr("Open macro file"), page.m_importDir,
                                               DMacroPage::tr("Macro files(*.xml)"));
    if (file.isEmpty() || !page.m_xml)
        return;
    const std::string source = QFile::encodeName(file).toStdString();
    const xmlInterface::NodeList sourceMacros = page.m_xml->SelectAllNodes(source);
    // A file with no macro nodes is reported as a failed import.
    if (sourceMacros.empty()) {
        page.showToast(DMacroPage::tr("Import macro failed"));
        return;
    }
    // Only the source's last macro node is imported.
    const std::list<macroItemInfo> events = readValidEvents(source, sourceMacros.back().first.c_str());

    const xmlInterface::NodeList macros = page.m_xml->SelectAllNodes(page.macroPath());
    // The new index is one past the last macro's key. Example: a last key of "7" gives 8; an empty
    // list, or a key that is not a number, gives 1.
    const int index = macros.empty() ? 1 : QByteArray(macros.back().first.c_str()).toInt() + 1;
    // The name is the file name up to its first dot. Example: "my.macro.xml" gives "my" before
    // cutMacroName shortens it.
    QString name = DMacroListItem::cutMacroName(QFileInfo(file).fileName().section(QLatin1Char('.'), 0, 0));
    if (name.isEmpty())
        name = QStringLiteral("Macro%1").arg(index);
    const QByteArray key = QByteArray::number(index);
    {
        // The macro and its events arrive in one write.
        xmlSaveBatch batch(page.macroPath());
        page.m_xml->AddMacroNode(page.macroPath(), key.constData(), name.toUtf8().toStdString());
        page.m_xml->AddItems(page.macroPath(), events, key.constData());
    }
    // Reloaded after the batch's scope has ended, so the list is read from the saved file.
    page.loadMacroList();
    page.showToast(DSaveOutcome::text(DMacroPage::tr("Import macro successful"), DMacroPage::tr("Import macro failed")));
}
