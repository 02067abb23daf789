#pragma once

#include <QString>

#include "store/Outcome.h"

namespace jinlv {

// An amount spelled in Chinese capital numerals for printed documents, e.g. "1234.5" →
// "壹仟贰佰叁拾肆元伍角".
//
// Digits are read from the right in groups of four: 元, then 拾/佰/仟 and the group unit 万, 亿, 万 (so 10^12
// reads 壹万亿), 亿 (10^16 reads 壹亿亿); up to 20 integer digits are spelled. A zero digit inside a group
// gives "零"; runs of zeros collapse to one "零" and no "零" stands before 元, 万 or 亿. A 万 group whose
// four digits are all zero is left out when a higher group is present (100000005 → 壹亿零伍元, not
// 壹亿万零伍元). Leading zeros are ignored ("0.5" → 元伍角, as an amount below one yuan has always been
// printed). The fraction gives 角 and 分 for its first two digits when they are not zero; further digits are
// ignored. No "整" is appended.
//
// A leading "-" gives "负" before the words of the absolute value (no "负" when every digit is zero).
// Thousands separators "," are removed; any other character that is not a digit (after one leading "-" and
// the first ".") counts as 0.
//
// Empty text and more than 20 integer digits give empty text; AmountInWordsRefusal says why.
QString AmountInWords(const QString& amountText);

// Whether an amount can be spelled, as the caller tells the operator: empty text asks for a number
// ("没有数字，不能转换!", question), more than 20 integer digits are refused ("金额太大，不能转换!",
// warning).
Outcome AmountInWordsRefusal(const QString& amountText);

}  // namespace jinlv
