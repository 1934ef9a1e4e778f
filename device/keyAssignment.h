#pragma once

#include "config/customKeyInfo.h"
#include "config/fixedText.h"
#include "device/KeyOperateType.h"

#include <QString>

// A key's assignment as the engine acts on it. Taken on a key's press and
// kept until its release, so the release undoes what the press did even
// when the profile changed in between.
struct keyAssignment
{
    int kind = OperateEmpty;
    QString value;
    int mode = 0;
    int repeatNum = 0;

    bool isEmpty() const { return kind == OperateEmpty; }
    int intValue() const { return value.trimmed().toInt(); }

    // Fields that are no number count as "no assignment" (kind) or 0.
    static keyAssignment fromRecord(const customKeyInfo &record)
    {
        keyAssignment a;
        bool ok = false;
        const int kind = fixedTextRead(record.operateType).trimmed().toInt(&ok);
        a.kind = ok ? kind : OperateEmpty;
        a.value = fixedTextRead(record.Value);
        a.mode = fixedTextRead(record.mode).trimmed().toInt();
        a.repeatNum = fixedTextRead(record.repeatNum).trimmed().toInt();
        return a;
    }
};
