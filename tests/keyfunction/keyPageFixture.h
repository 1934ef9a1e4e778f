/*
 * Test fixture that gives key-function pages a private profile file and macro file in a temporary
 * folder, plus the xmlInterface that reads and writes them. The constructor writes both files.
 * addItem adds key items to the profile through the same store, and profileText reads the file
 * back for checks. prepare is the single call that points a page at this store, key and pair of
 * files.
 */
#pragma once

#include "config/xmlInterface.h"

#include <QFile>
#include <QTemporaryDir>

// A profile file with two profiles, neither with key items, and a macro
// file, in a folder of their own.
class KeyPageFixture
{
public:
    KeyPageFixture()
    {
        profilePath = dir.path() + "/zandroProFile.xml";
        macroPath = dir.path() + "/zandroMacro.xml";
        write(profilePath, "<?xml version=\"1.0\" encoding=\"UTF-8\" ?>\n"
                           "<Parameters profileIndex=\"1\">\n"
                           "    <config index=\"1\" name=\"Profile1\" proFileAppName=\"\" proFileAppIco=\"\">\n"
                           "        <macro />\n"
                           "        <function>\n"
                           "            <Setting feature1=\"0\" feature2=\"0\" feature3=\"0\" feature4=\"1\" />\n"
                           "        </function>\n"
                           "        <bindMacro />\n"
                           "    </config>\n"
                           "    <config index=\"2\" name=\"Work\" proFileAppName=\"\" proFileAppIco=\"\">\n"
                           "        <macro />\n"
                           "        <bindMacro />\n"
                           "    </config>\n"
                           "</Parameters>\n");
        write(macroPath, "<?xml version=\"1.0\" encoding=\"UTF-8\" ?>\n<Parameters profileIndex=\"1\" />\n");
    }

    // Truncate makes each call replace the whole file rather than append to it.
    static void write(const QString &path, const QByteArray &text)
    {
        QFile f(path);
        f.open(QIODevice::WriteOnly | QIODevice::Truncate);
        f.write(text);
    }
    QByteArray profileText() const
    {
        QFile f(profilePath);
        // Returns an empty array when the file can't be opened, so checks against its text fail
        // instead of reading stale data.
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    // Paths as local 8-bit std::string, the form the xmlInterface calls take.
    std::string profile() const { return profilePath.toLocal8Bit().toStdString(); }
    std::string macros() const { return macroPath.toLocal8Bit().toStdString(); }
    void addItem(const char *keyCode, const char *keyChar, const char *type, const char *value,
                 const char *mode = "1", const char *profileIndex = "1")
    {
        // The repeat count is always "1"; mode and profile index default to "1". For example,
        // addItem("4", "A", "5", "-1") stores a disable item for key 4 in profile 1.
        xml.AddKeyItem(profile(), profileIndex, keyCode, keyChar, type, "1", mode, value);
    }

    // Holds both files and is removed with them when the fixture goes out of scope.
    QTemporaryDir dir;
    QString profilePath;
    QString macroPath;
    xmlInterface xml;
};

// Hands a key page the fixture's store and files and the key being assigned,
// as the device page does before it shows the page.
template <typename Page>
void prepare(Page &page, KeyPageFixture &f, int keyDec, const QString &caption)
{
    // No device is passed (nullptr), so pages work against the files alone.
    page.setDeviceAndStore(nullptr, &f.xml);
    page.setKeyInfo(keyDec, caption);
    page.setXmlFiles(f.macroPath, f.profilePath);
}
