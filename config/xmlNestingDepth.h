#pragma once

#include <QByteArray>

// TinyXML parses, copies, prints and frees elements by recursion, one level
// of the C++ stack per level of nesting: a file of a few hundred kilobytes
// of nested elements overflows the stack. Files are measured with this
// before they reach the parser.
//
// The measure walks the text the way TinyXML's parser does (the same
// markup, the same steps over multi-byte characters and quoted values), but
// with a counter instead of recursion, so that nothing can be hidden from
// it: whatever nesting TinyXML would reach, this reports at least as much.
// It may report more for text TinyXML would refuse anyway.
class xmlNestingDepth
{
public:
    // The deepest element nesting in text, which must be prepared as
    // TinyXML's loader prepares a file (see normalised()).
    static int measure(const QByteArray &text);

    // The text as TinyXML's file loader hands it to its parser: cut at the
    // first zero byte, with every CR and CR LF turned into LF.
    static QByteArray normalised(const QByteArray &bytes);

    // Deeper than this is no file of ours: real files nest five levels.
    static constexpr int maxDepth = 256;
};
