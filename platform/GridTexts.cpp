#include "GridTexts.h"

#include <algorithm>
#include <bit>
#include <cassert>
#include <cstdint>
#include <cstring>
#include <new>

namespace {

constexpr int kPageShift = 6;
constexpr int kPageRows = 1 << kPageShift;
constexpr std::size_t kInlineBytes = 15;
// The last byte of a text's 16: the length of a text held inline, or this for one in a block.
constexpr unsigned char kBlockTag = 0xFF;
constexpr std::size_t kLengthBytes = 7;
constexpr std::size_t kSmallestTable = 8;

// Rounds down, so that negative rows have pages as positive ones do.
int PageOf(int row)
{
    return row >> kPageShift;
}

int IndexInPage(int row)
{
    return row & (kPageRows - 1);
}

std::int64_t FirstRow(int page)
{
    return std::int64_t{page} * kPageRows;
}

}

// Sixteen bytes, all zero for no text. Up to 15 bytes are held inline, the last byte their length;
// a longer text lies in a block of its own, its address in the first 8 bytes and its length in the
// next 7. Copied bytewise: a copy moves the ownership of the block, so exactly one is kept.
struct TGridTexts::TText {
    alignas(8) unsigned char bytes[16];

    bool Empty() const { return bytes[15] == 0; }

    std::string_view View() const
    {
        const unsigned char tag = bytes[15];
        if (tag != kBlockTag)
            return {reinterpret_cast<const char*>(bytes), tag};
        const char* block;
        std::memcpy(&block, bytes, sizeof block);
        std::size_t length = 0;
        for (std::size_t byte = kLengthBytes; byte > 0; --byte)
            length = length << 8 | bytes[8 + byte - 1];
        return {block, length};
    }

    static TText Make(std::string_view text)
    {
        TText made{};
        if (text.size() <= kInlineBytes) {
            std::memcpy(made.bytes, text.data(), text.size());
            made.bytes[15] = static_cast<unsigned char>(text.size());
            return made;
        }
        assert(text.size() >> (8 * kLengthBytes) == 0 && "a text too long for its length's bytes");
        char* block = new char[text.size()];
        std::memcpy(block, text.data(), text.size());
        std::memcpy(made.bytes, &block, sizeof block);
        std::size_t length = text.size();
        for (std::size_t byte = 0; byte < kLengthBytes; ++byte, length >>= 8)
            made.bytes[8 + byte] = static_cast<unsigned char>(length);
        made.bytes[15] = kBlockTag;
        return made;
    }

    void Free()
    {
        if (bytes[15] != kBlockTag)
            return;
        char* block;
        std::memcpy(&block, bytes, sizeof block);
        delete[] block;
    }
};

static_assert(sizeof(char*) <= 8, "a block's address must fit in front of its length");

struct TGridTexts::TPage {
    static_assert(sizeof(TText) == 16, "a page's texts are 16 bytes each");

    int count = 0;
    TText texts[kPageRows] = {};
};

struct TGridTexts::TColumn {
    TKeyTable<TPage> pages;
};

// One column's pages that a row move passes through, by page number.
struct TGridTexts::TRowShift {
    TColumn* column;
    std::vector<std::pair<int, TPage*>> pages;
};

template <class T>
std::size_t TGridTexts::TKeyTable<T>::Home(int key) const
{
    // The product's top bits: consecutive keys, the common case, land far apart and collide little.
    return static_cast<std::size_t>((std::uint64_t{static_cast<std::uint32_t>(key)} * 0x9E3779B97F4A7C15ULL) >> shift_);
}

template <class T>
T* TGridTexts::TKeyTable<T>::Find(int key) const
{
    if (size_ == 0)
        return nullptr;
    for (std::size_t slot = Home(key);; slot = (slot + 1) & mask_) {
        const TEntry& entry = entries_[slot];
        if (entry.value == nullptr)
            return nullptr;
        if (entry.key == key)
            return entry.value;
    }
}

template <class T>
void TGridTexts::TKeyTable<T>::Insert(int key, T* value)
{
    assert(value != nullptr && Find(key) == nullptr && "a key inserted twice, or without an object");
    const std::size_t capacity = entries_ ? mask_ + 1 : 0;
    if ((size_ + 1) * 2 > capacity)
        Rehash(std::max(kSmallestTable, capacity * 2));
    Place(key, value);
}

template <class T>
void TGridTexts::TKeyTable<T>::Place(int key, T* value)
{
    std::size_t slot = Home(key);
    while (entries_[slot].value != nullptr)
        slot = (slot + 1) & mask_;
    entries_[slot] = {key, value};
    ++size_;
}

template <class T>
T* TGridTexts::TKeyTable<T>::Remove(int key)
{
    if (size_ == 0)
        return nullptr;
    std::size_t hole = Home(key);
    while (entries_[hole].value != nullptr && entries_[hole].key != key)
        hole = (hole + 1) & mask_;
    T* const removed = entries_[hole].value;
    if (removed == nullptr)
        return nullptr;
    // Entries after the hole that could not sit where they belong move back into it, so that no
    // probe stops early at the hole; an entry whose home lies after the hole stays.
    for (std::size_t next = (hole + 1) & mask_; entries_[next].value != nullptr; next = (next + 1) & mask_) {
        const std::size_t home = Home(entries_[next].key);
        const bool staysPut = hole <= next ? (hole < home && home <= next) : (hole < home || home <= next);
        if (staysPut)
            continue;
        entries_[hole] = entries_[next];
        hole = next;
    }
    entries_[hole] = {0, nullptr};
    --size_;
    return removed;
}

template <class T>
void TGridTexts::TKeyTable<T>::Compact()
{
    const std::size_t capacity = entries_ ? mask_ + 1 : 0;
    if (size_ == 0) {
        Reset();
        return;
    }
    if (capacity <= kSmallestTable || size_ * 8 > capacity)
        return;
    // A quarter full, so that a few keys coming back do not grow it again at once.
    std::size_t smaller = capacity;
    while (smaller > kSmallestTable && size_ * 4 <= smaller / 2)
        smaller /= 2;
    try {
        Rehash(smaller);
    } catch (const std::bad_alloc&) {
        // The table as it is serves as well, only larger.
    }
}

template <class T>
void TGridTexts::TKeyTable<T>::Reset()
{
    entries_.reset();
    mask_ = 0;
    size_ = 0;
}

template <class T>
void TGridTexts::TKeyTable<T>::Rehash(std::size_t capacity)
{
    std::unique_ptr<TEntry[]> old = std::exchange(entries_, std::make_unique<TEntry[]>(capacity));
    const std::size_t oldCapacity = old ? mask_ + 1 : 0;
    mask_ = capacity - 1;
    shift_ = 64 - std::countr_zero(capacity);
    size_ = 0;
    for (std::size_t slot = 0; slot < oldCapacity; ++slot) {
        if (old[slot].value != nullptr)
            Place(old[slot].key, old[slot].value);
    }
}

template <class T>
template <class Visit>
void TGridTexts::TKeyTable<T>::ForEach(Visit visit) const
{
    if (size_ == 0)
        return;
    for (std::size_t slot = 0; slot <= mask_; ++slot) {
        if (entries_[slot].value != nullptr)
            visit(entries_[slot].key, entries_[slot].value);
    }
}

template <class T>
std::vector<std::pair<int, T*>> TGridTexts::TKeyTable<T>::InRange(int first, int last) const
{
    std::vector<std::pair<int, T*>> found;
    if (size_ == 0 || first > last)
        return found;
    if (std::int64_t{last} - first < static_cast<std::int64_t>(mask_ + 1)) {
        for (std::int64_t key = first; key <= last; ++key) {
            if (T* value = Find(static_cast<int>(key)))
                found.emplace_back(static_cast<int>(key), value);
        }
        return found;
    }
    ForEach([&](int key, T* value) {
        if (key >= first && key <= last)
            found.emplace_back(key, value);
    });
    std::sort(found.begin(), found.end(), [](const auto& left, const auto& right) { return left.first < right.first; });
    return found;
}

TGridTexts::~TGridTexts()
{
    Clear();
}

std::string_view TGridTexts::Get(int col, int row) const
{
    const TColumn* column = columns_.Find(col);
    if (column == nullptr)
        return {};
    const TPage* page = column->pages.Find(PageOf(row));
    return page == nullptr ? std::string_view() : page->texts[IndexInPage(row)].View();
}

void TGridTexts::Set(int col, int row, std::string_view text)
{
    if (text.empty()) {
        Erase(col, row);
        return;
    }
    TText made = TText::Make(text);
    TPage* page;
    try {
        page = PageFor(col, row);
    } catch (...) {
        made.Free();
        throw;
    }
    TText& slot = page->texts[IndexInPage(row)];
    if (slot.Empty()) {
        ++page->count;
        ++count_;
    } else {
        slot.Free();
    }
    slot = made;
}

TGridTexts::TPage* TGridTexts::PageFor(int col, int row)
{
    const int number = PageOf(row);
    TColumn* column = columns_.Find(col);
    if (column != nullptr) {
        if (TPage* page = column->pages.Find(number))
            return page;
    }
    // Held until both tables have them, so a failure on the way frees whatever was made.
    std::unique_ptr<TColumn> madeColumn;
    if (column == nullptr) {
        madeColumn = std::make_unique<TColumn>();
        column = madeColumn.get();
    }
    auto page = std::make_unique<TPage>();
    column->pages.Insert(number, page.get());
    if (madeColumn) {
        columns_.Insert(col, column);
        madeColumn.release();
    }
    return page.release();
}

void TGridTexts::Erase(int col, int row)
{
    TColumn* column = columns_.Find(col);
    if (column == nullptr)
        return;
    const int number = PageOf(row);
    TPage* page = column->pages.Find(number);
    if (page == nullptr)
        return;
    TText& slot = page->texts[IndexInPage(row)];
    if (slot.Empty())
        return;
    slot.Free();
    slot = TText{};
    --page->count;
    --count_;
    if (page->count > 0)
        return;
    delete column->pages.Remove(number);
    column->pages.Compact();
    if (column->pages.Size() > 0)
        return;
    delete columns_.Remove(col);
    columns_.Compact();
}

void TGridTexts::MoveColumn(int from, int to)
{
    if (from == to)
        return;
    const auto moving = columns_.InRange(std::min(from, to), std::max(from, to));
    // Out first and back under their new keys: the table never holds more than it did, so putting
    // them back needs no room it lacks and cannot fail half-way.
    for (const auto& [col, column] : moving)
        columns_.Remove(col);
    for (const auto& [col, column] : moving) {
        const int target = col == from ? to : from < to ? col - 1 : col + 1;
        columns_.Insert(target, column);
    }
}

void TGridTexts::MoveRow(int from, int to)
{
    if (from == to)
        return;
    const int firstPage = PageOf(std::min(from, to));
    const int lastPage = PageOf(std::max(from, to));
    std::vector<TRowShift> shifts;
    shifts.reserve(columns_.Size());
    std::size_t crossingsAtMost = 0;
    columns_.ForEach([&](int, TColumn* column) {
        auto pages = column->pages.InRange(firstPage, lastPage);
        if (pages.empty())
            return;
        crossingsAtMost += pages.size() + 1;
        shifts.push_back({column, std::move(pages)});
    });

    // A text that crosses into a page that does not exist yet gets it now, before any text moves,
    // so that running out of memory leaves every text where it was.
    std::vector<std::pair<TColumn*, int>> made;
    made.reserve(crossingsAtMost);
    const auto need = [&made](TColumn* column, int number) {
        if (column->pages.Find(number) != nullptr)
            return;
        auto page = std::make_unique<TPage>();
        column->pages.Insert(number, page.get());
        page.release();
        made.emplace_back(column, number);
    };
    try {
        for (const TRowShift& shift : shifts) {
            for (const auto& [number, page] : shift.pages) {
                const std::int64_t first = FirstRow(number);
                const std::int64_t last = first + kPageRows - 1;
                if (from < to && first > from && first <= to && !page->texts[0].Empty())
                    need(shift.column, number - 1);
                if (from > to && last >= to && last < from && !page->texts[kPageRows - 1].Empty())
                    need(shift.column, number + 1);
            }
            const TPage* source = shift.column->pages.Find(PageOf(from));
            if (source != nullptr && !source->texts[IndexInPage(from)].Empty())
                need(shift.column, PageOf(to));
        }
    } catch (...) {
        for (const auto& [column, number] : made)
            delete column->pages.Remove(number);
        throw;
    }

    for (const TRowShift& shift : shifts) {
        ShiftRows(shift, from, to);
        // Every page made above received a text; only those passed through can have lost all.
        for (const auto& [number, page] : shift.pages) {
            if (page->count == 0)
                delete shift.column->pages.Remove(number);
        }
        shift.column->pages.Compact();
    }
}

void TGridTexts::ShiftRows(const TRowShift& shift, int from, int to)
{
    TKeyTable<TPage>& pages = shift.column->pages;
    TText moving{};
    if (TPage* source = pages.Find(PageOf(from))) {
        TText& slot = source->texts[IndexInPage(from)];
        if (!slot.Empty()) {
            moving = slot;
            slot = TText{};
            --source->count;
        }
    }

    // Each page's texts in the range take one step; the one at the page's edge steps into the
    // neighbouring page, whose slot there the step before emptied (or `from`'s, taken above).
    if (from < to) {
        for (const auto& [number, page] : shift.pages) {
            const std::int64_t first = FirstRow(number);
            const int begin = static_cast<int>(std::max<std::int64_t>(std::int64_t{from} + 1, first) - first);
            const int end = static_cast<int>(std::min<std::int64_t>(to, first + kPageRows - 1) - first);
            if (begin > end)
                continue;
            int stepping = begin;
            if (begin == 0) {
                if (!page->texts[0].Empty()) {
                    TPage* previous = pages.Find(number - 1);
                    previous->texts[kPageRows - 1] = page->texts[0];
                    ++previous->count;
                    --page->count;
                }
                stepping = 1;
            }
            if (stepping <= end)
                std::memmove(&page->texts[stepping - 1], &page->texts[stepping], sizeof(TText) * static_cast<std::size_t>(end - stepping + 1));
            page->texts[end] = TText{};
        }
    } else {
        for (auto entry = shift.pages.rbegin(); entry != shift.pages.rend(); ++entry) {
            const auto& [number, page] = *entry;
            const std::int64_t first = FirstRow(number);
            const int begin = static_cast<int>(std::max<std::int64_t>(to, first) - first);
            const int end = static_cast<int>(std::min<std::int64_t>(std::int64_t{from} - 1, first + kPageRows - 1) - first);
            if (begin > end)
                continue;
            int stepping = end;
            if (end == kPageRows - 1) {
                if (!page->texts[end].Empty()) {
                    TPage* next = pages.Find(number + 1);
                    next->texts[0] = page->texts[end];
                    ++next->count;
                    --page->count;
                }
                stepping = kPageRows - 2;
            }
            if (begin <= stepping)
                std::memmove(&page->texts[begin + 1], &page->texts[begin], sizeof(TText) * static_cast<std::size_t>(stepping - begin + 1));
            page->texts[begin] = TText{};
        }
    }

    if (!moving.Empty()) {
        TPage* target = pages.Find(PageOf(to));
        target->texts[IndexInPage(to)] = moving;
        ++target->count;
    }
}

void TGridTexts::FreePage(TPage* page)
{
    for (TText& text : page->texts)
        text.Free();
    delete page;
}

void TGridTexts::Clear()
{
    columns_.ForEach([](int, TColumn* column) {
        column->pages.ForEach([](int, TPage* page) { FreePage(page); });
        delete column;
    });
    columns_.Reset();
    count_ = 0;
}
