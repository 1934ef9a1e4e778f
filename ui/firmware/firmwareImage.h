#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

// The image size and the place of the information text of a chip family,
// chosen by the device's chip field (compared exactly, case included).
struct firmwareFamily
{
    int imageSize = 0;
    int infoOffset = 0;
    bool isKnown() const { return imageSize > 0; }
};

// A model's built-in firmware image: the Intel HEX text read into a 64 KiB
// buffer and checked whole (record syntax, checksums, end record, bounds of
// the family, information text) before anything is offered or flashed.
class firmwareImage
{
public:
    static constexpr int bufferSize = 0x10000;
    static constexpr int infoTextMax = 50;
    // Far above any image of the families; a larger file is not read.
    static constexpr qint64 maxFileSize = 1024 * 1024;

    static firmwareFamily familyOf(const QString &chip);

    // 0-15 for a hexadecimal digit of either case, -1 for anything else.
    static int hexCharToValue(char c);
    // Reads Intel HEX text into `image` (bufferSize bytes, zeroed first).
    // Records 00, 01, 04 (upper address 0000 only) and 05; every data byte
    // must fall below `imageSize`. False with a reason otherwise; a text
    // without end record returns false too.
    static bool readIntelHex(const QByteArray &text, int imageSize, QByteArray *image, QString *reason);

    // Where the images are read from: ":/images/UpdateHex" unless a test
    // put another folder in place (empty goes back).
    static QString folder();
    static void setFolder(const QString &folder);
    // The image file of a model; empty for a code that cannot name a file.
    static QString pathOf(const QString &model);

    // Reads and checks the image of `model` for the family of `chip`.
    bool load(const QString &model, const QString &chip);

    bool isValid() const { return m_valid; }
    QString reason() const { return m_reason; }
    const QByteArray &bytes() const { return m_bytes; }
    int imageSize() const { return m_family.imageSize; }
    QString infoText() const { return m_infoText; }
    // chip, number, kind, vendor code, model code, version
    QString field(int i) const { return m_fields.value(i); }

private:
    bool fail(const QString &reason);

    bool m_valid = false;
    QString m_reason;
    QByteArray m_bytes;
    firmwareFamily m_family;
    QString m_infoText;
    QStringList m_fields;
};
