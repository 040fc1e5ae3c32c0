#pragma once

namespace Tarvok {

class Dice;

// The cases of the trials; docs/endure.md says what each demands.
namespace Trials {

void Play(Dice& dice);
void Repeat(Dice& dice);

void Kill(Dice& dice);
void FillDisk(Dice& dice);
void DamageSave(Dice& dice);
void MoveClock(Dice& dice);

void FuzzTables(Dice& dice);
void FuzzDocuments(Dice& dice);
void FuzzReplies(Dice& dice);
void FuzzMessages(Dice& dice);
void FuzzMarkup(Dice& dice);
void FuzzNumbers(Dice& dice);

}  // namespace Trials
}  // namespace Tarvok
