/*
 * Implements base-1000 arithmetic on a fixed array of groups. Text and integers are normalised
 * into groups on entry, and the operations carry or borrow from group 0 upwards, so each group
 * stays within 0..999. Comparison, the display text and the front/jisu split rely on that, because
 * they look for the highest non-zero or differing group. The percentage effects are built from a
 * whole-number multiplication followed by a shift down.
 */
#include "data/ZUNumber.h"

#include "data/ZUNumberText.h"

#include <spdlog/spdlog.h>

#include <algorithm>

using namespace zu_number_text;

namespace {

constexpr int64_t kBase = ZUNumber::LIMIT_UNIT;

// Floor division and remainder, so negative pieces borrow from the group above.
int64_t FloorDiv(int64_t a)
{
    // Rounds down where plain division would round toward zero: -5 gives -1, leaving the remainder
    // 995, and -1000 gives exactly -1 with remainder 0.
    return a >= 0 ? a / kBase : -((-a + kBase - 1) / kBase);
}

} // namespace

ZUNumber::ZUNumber(int intNum)
{
    AssignIntNum(intNum);
}

ZUNumber::ZUNumber(std::string_view strNum)
{
    SetData(strNum);
}

ZUNumber::ZUNumber(int front, int jisu)
{
    int64_t v = front;
    // Front 1234567 with jisu 2 puts 567 in group 2, 234 in group 3 and 1 in group 4. A negative
    // front never enters the loop.
    for (int g = std::max(jisu, 0); v > 0 && g < NUM; ++g) {
        _nums[g] = static_cast<int>(v % kBase);
        v /= kBase;
    }
}

int ZUNumber::GetNumIndexAt(int index) const
{
    return index >= 0 && index < NUM ? _nums[index] : 0;
}

bool ZUNumber::SetNumIndexAt(int index, int intNum)
{
    if (index < 0 || index >= NUM || intNum < 0 || intNum >= LIMIT_UNIT) {
        return false;
    }
    _nums[index] = intNum;
    return true;
}

bool ZUNumber::AssignIntNum(int num)
{
    if (num < 0) {
        return false;
    }
    Clear();
    // Needs no bound on g, as the largest int fills only four groups.
    for (int g = 0; num > 0; ++g) {
        _nums[g] = num % LIMIT_UNIT;
        num /= LIMIT_UNIT;
    }
    return true;
}

void ZUNumber::SetData(std::string_view data)
{
    if (!TrySetData(data)) {
        ThrowBadText(data);
    }
}

bool ZUNumber::TrySetData(std::string_view data)
{
    // Collected in a scratch array, so a bad piece found halfway leaves _nums as it was.
    std::array<int, NUM> groups{};
    // The carry holds everything from group j up, so its sign at the end is
    // the sign of the whole text.
    int64_t carry = 0;
    int64_t count = 0;
    const bool ok = ForEachGroupFromLast(data, [&](int piece, int64_t j) {
        // For "1,-5" the piece -5 gives group 995 and carry -1; the piece 1 then becomes 0, so the
        // total is 995. Pieces past the last group are not stored but still feed the carry, which
        // decides the sign.
        const int64_t s = piece + carry;
        carry = FloorDiv(s);
        if (j < NUM) {
            groups[j] = static_cast<int>(s - carry * kBase);
        }
        count = j + 1;
    });
    if (!ok) {
        return false;
    }
    if (carry < 0) {
        groups.fill(0);
    }
    // Spreads what the first piece was too wide to hold: "1234567" stores 567 in group 0 and
    // carries 1234, which becomes 234 in group 1 and 1 in group 2.
    for (int64_t g = count; carry > 0 && g < NUM; ++g) {
        groups[g] = static_cast<int>(carry % kBase);
        carry /= kBase;
    }
    _nums = groups;
    return true;
}

std::string ZUNumber::GetData() const
{
    // Zero has no top group, so group 0 is written for it.
    const int top = std::max(TopGroup(), 0);
    std::string text;
    text.reserve(static_cast<size_t>(top + 1) * 4);
    for (int g = top; g >= 0; --g) {
        AppendGroup(text, _nums[g]);
        if (g > 0) {
            text += ',';
        }
    }
    return text;
}

std::string ZUNumber::GetStringNum() const
{
    const int top = TopGroup();
    if (top < 0) {
        return std::string(1, '0');
    }
    std::string text;
    AppendInt(text, _nums[top]);
    // The tenths digit is the hundreds digit of the next lower group, cut off and not rounded:
    // 1999 shows "1.9a".
    if (top >= 1 && _nums[top - 1] >= 100) {
        text += '.';
        AppendInt(text, _nums[top - 1] / 100);
    }
    text += _strs[top];
    return text;
}

int64_t ZUNumber::GetLongForSecure() const
{
    int64_t v = 0;
    // Four groups stay below 10^12, well within 64 bits.
    for (int g = 3; g >= 0; --g) {
        v = v * kBase + _nums[g];
    }
    return v;
}

int ZUNumber::FindHigh2Unit_IntNum(int& firstUnitIndex) const
{
    const int top = TopGroup();
    firstUnitIndex = top;
    if (top < 0) {
        return 0;
    }
    return top == 0 ? _nums[0] : GetHigh2Unit(top);
}

int ZUNumber::GetHigh2Unit(int firstUnitIndex) const
{
    if (firstUnitIndex <= 0) {
        return _nums[0];
    }
    return GetNumIndexAt(firstUnitIndex) * LIMIT_UNIT + GetNumIndexAt(firstUnitIndex - 1);
}

void ZUNumber::GetIntNum_jiSu(int& front, int& jisu) const
{
    const int top = TopGroup();
    if (top <= 0) {
        front = top < 0 ? 0 : _nums[0];
        jisu = 0;
        return;
    }
    // 1,234,567 gives front 1234 and jisu 1. The lower groups are lost, so rebuilding from the
    // pair gives 1,234,000.
    front = _nums[top] * LIMIT_UNIT + _nums[top - 1];
    jisu = top - 1;
}

void ZUNumber::ShiftUnitUp(int numUnit)
{
    if (numUnit <= 0) {
        return;
    }
    // Runs from the top down so that a source group is read before it is overwritten;
    // ShiftUnitDown runs the other way for the same reason.
    for (int g = NUM - 1; g >= 0; --g) {
        _nums[g] = g >= numUnit ? _nums[g - numUnit] : 0;
    }
}

void ZUNumber::ShiftUnitDown(int numUnit)
{
    if (numUnit <= 0) {
        return;
    }
    for (int g = 0; g < NUM; ++g) {
        _nums[g] = g < NUM - numUnit ? _nums[g + numUnit] : 0;
    }
}

bool ZUNumber::Add(const ZUNumber& addNum)
{
    int carry = 0;
    for (int i = 0; i < NUM; ++i) {
        const int s = _nums[i] + addNum._nums[i] + carry;
        // Two groups and a carry reach at most 1999, so the carry is 0 or 1.
        carry = s >= LIMIT_UNIT ? 1 : 0;
        _nums[i] = s - carry * LIMIT_UNIT;
    }
    return true;
}

bool ZUNumber::Add(int addNum)
{
    return Add(ZUNumber(addNum));
}

bool ZUNumber::Add(std::string_view strNum)
{
    return Add(ZUNumber(strNum));
}

bool ZUNumber::Sub(const ZUNumber& subNum)
{
    // Beyond this test the value is strictly larger, so the borrow is settled before the last
    // group ends.
    if (IsLessEqual(subNum)) {
        Clear();
        return true;
    }
    int borrow = 0;
    for (int i = 0; i < NUM; ++i) {
        const int d = _nums[i] - subNum._nums[i] - borrow;
        // 1,000 minus 1 gives -1 in group 0, which becomes 999 with a borrow, and group 1 drops to
        // 0.
        borrow = d < 0 ? 1 : 0;
        _nums[i] = d + borrow * LIMIT_UNIT;
    }
    return true;
}

bool ZUNumber::Sub(int subInt)
{
    return Sub(ZUNumber(subInt));
}

bool ZUNumber::Sub(std::string_view subNum)
{
    return Sub(ZUNumber(subNum));
}

void ZUNumber::Multiple(int multipleNum)
{
    MultipleBy(multipleNum);
}

void ZUNumber::Multiple(const ZUNumber& multipleNum)
{
    const int otherTop = multipleNum.TopGroup();
    if (otherTop < 0) {
        Clear();
        return;
    }
    // Schoolbook product; terms past group 42 are dropped, as every partial
    // product's overflow is. A column sums at most 43 terms below 10^6.
    std::array<int64_t, NUM> acc{};
    for (int u = 0; u <= otherTop; ++u) {
        const int64_t d = multipleNum._nums[u];
        if (d == 0) {
            continue;
        }
        for (int i = 0; i + u < NUM; ++i) {
            acc[i + u] += d * _nums[i];
        }
    }
    // _nums is first written here, after the products are complete, so a number can be multiplied
    // by itself.
    int64_t carry = 0;
    for (int i = 0; i < NUM; ++i) {
        const int64_t s = acc[i] + carry;
        _nums[i] = static_cast<int>(s % kBase);
        carry = s / kBase;
    }
}

void ZUNumber::MultipleBy(int64_t m)
{
    if (m <= 0) {
        Clear();
        return;
    }
    ZUNumber factor;
    for (int g = 0; m > 0 && g < NUM; ++g, m /= kBase) {
        factor._nums[g] = static_cast<int>(m % kBase);
    }
    Multiple(factor);
}

void ZUNumber::IncreaseEffect(int effectInt)
{
    // Multiplying before the shift keeps the fraction: 5 with effect 20 becomes 5 x 1200 = 6000,
    // then 6.
    MultipleBy(1000 + 10 * static_cast<int64_t>(effectInt));
    ShiftUnitDown(1);
}

void ZUNumber::DecreaseEffect(int effectInt)
{
    if (effectInt == 0) {
        return;
    }
    // At -100 the divisor below would be 0.
    if (effectInt <= -100) {
        spdlog::warn("ZUNumber::DecreaseEffect: effect {} has no divisor; value kept", effectInt);
        return;
    }
    // Effect 25 gives the factor 1000000000 / 1250 = 800000; 500 becomes 400,000,000, and two
    // groups down leave 400.
    MultipleBy(1000000000LL / (10 * static_cast<int64_t>(effectInt) + 1000));
    ShiftUnitDown(2);
}

int ZUNumber::TopGroup() const
{
    for (int g = NUM - 1; g >= 0; --g) {
        if (_nums[g] > 0) {
            return g;
        }
    }
    return -1;
}

int ZUNumber::Compare(const ZUNumber& num) const
{
    // With groups inside 0..999 the highest differing one outweighs all below it.
    for (int g = NUM - 1; g >= 0; --g) {
        if (_nums[g] != num._nums[g]) {
            return _nums[g] > num._nums[g] ? 1 : -1;
        }
    }
    return 0;
}
