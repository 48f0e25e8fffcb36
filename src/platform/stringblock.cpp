// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Tessivar developers
#include "platform/stringblock.h"

#include <algorithm>

// QString's data pointer is a reference-counted block and a view into it: the view may start
// anywhere in the block, as a string whose front was removed does. So the strings made here
// are views of one block, each one reference; QString copies a string before changing it
// while the block is shared, and one left alone in the block may grow into the room after it,
// which no other string uses any more.
StringBlock::StringBlock(qsizetype capacity)
{
    if (capacity <= 0)
        return;
    m_block = QString::DataPointer(QTypedArrayData<char16_t>::allocate(capacity));
    if (m_block.d)
        m_capacity = capacity;
}

QString StringBlock::empty()
{
    return QStringView(u"").toString(); // empty, not null, as a copy of an empty text is
}

QString StringBlock::copy(QStringView text)
{
    if (text.size() >= room())
        return text.toString();
    std::copy_n(text.utf16(), text.size(), next());
    return take(text.size());
}
