/*
 * Gives eighteen scoped enums fixed int32_t numbers and pairs each with an EnumTraits
 * specialisation that lists its members as rows of value and name. An enum and its table are
 * separate lists: a new member needs a line in both, and nothing here makes the compiler report a
 * missing row. New members belong at the end with a fresh number, because renumbering changes what
 * stored numbers mean and renaming breaks text that uses the old name. Several enums reuse member
 * names with different numbers, so a value must not be cast from one enum to another without
 * checking both orders.
 */
#pragma once
// The enumerations the question engine shares with the rest of the game. Catalogue files name the
// members; the player record and the wire carry their numbers.

#include <array>
#include <cstdint>

#include "foundation/EnumUtil.h"

// The mini-game that presents a question; selects its setter and its panel.
enum class QPattern : int32_t {
    // Zero is an ordinary pattern, so a value-initialised QPattern is CatchMonkey and not Default,
    // which is 38.
    CatchMonkey = 0,
    // An enum type further down has this name too. Scoping keeps QPattern::ConfusionTouch and the
    // type ConfusionTouch apart, and the same goes for SpeedTouch.
    ConfusionTouch = 1,
    Homophone = 2,
    IfElse = 3,
    ObjectInPrevious = 4,
    PictureAnd4Answers = 5,
    QuestionAnd4Answers = 6,
    SlowFast = 7,
    SmallestAndBiggest = 8,
    SpeedTouch = 9,
    TestYourSight = 10,
    TextAnd4Answers = 11,
    // The digit belongs to the name and is not the value: TouchAppearOrder3 is 12 and
    // TouchAppearOrder5 is 13.
    TouchAppearOrder3 = 12,
    TouchAppearOrder5 = 13,
    TouchFiveMen = 14,
    TouchOneManQuickly = 15,
    TrueFalse = 16,
    XYZSeconds = 17,
    Giraffe = 18,
    Hifi = 19,
    KeysLocks = 20,
    KnockTheDoor = 21,
    LadyHands = 22,
    MemorizeOrder = 23,
    MemorizeOrderHard = 24,
    NextFiveBalloons = 25,
    NextThreeBalloons = 26,
    OpenCloseDoor = 27,
    ThirdBalloon = 28,
    TouchBallsWrongCount = 29,
    TouchExceptYellowBall = 30,
    Umbrellas = 31,
    PlayButton = 32,
    Different_Umbrellas = 33,
    SmallestBlueBall = 34,
    SpotMistake = 35,
    EyeZonko = 36,
    BouncingMonkey = 37,
    // Default has a row in the name table like the others, so walking that table yields 39
    // patterns with this one included.
    Default = 38,
};

// What an answer option depicts; panels and effects recognise buttons by it.
enum class AnswerID : int32_t {
    // Zero, so a value-initialised AnswerID is None and does not pass for a depicted thing.
    None = 0,
    // Correct and Wrong are identities like the rest. Whether an option counts as right travels
    // separately: BaseSetter::Describe passes option.ID and option.IsCorrect side by side.
    Correct = 1,
    Wrong = 2,
    // SpriteID has no Eye_ members, so these five identities have no catalogue picture of the same
    // name.
    Eye_1 = 3,
    Eye_2 = 4,
    Eye_3 = 5,
    Eye_4 = 6,
    Eye_5 = 7,
    // The men run from 8 to 18 in the order of TypeOfMan, so the number here is the TypeOfMan
    // number plus 8: SportsFan is 7 there and 15 here. Inserting or reordering in just one of the
    // two enums ends that match.
    ConfusedMan = 8,
    WinnerMan = 9,
    LoserMan = 10,
    StrongMan = 11,
    WeakMan = 12,
    HandyMan = 13,
    SportsMan = 14,
    SportsFan = 15,
    HappyMan = 16,
    GreedyMan = 17,
    RichMan = 18,
    // SpriteID has a single Monkey_Santa, so a picture's ID cannot tell the three sizes apart;
    // this identity can.
    Small_MonkeySanta = 19,
    Medium_MonkeySanta = 20,
    Big_MonkeySanta = 21,
    // The colours follow the order of Balls, shifted by 22: Ball_Yellow is 2 there and 24 here.
    Ball_Blue = 22,
    Ball_Red = 23,
    Ball_Yellow = 24,
    Ball_Green = 25,
    // The colours follow the order of Balloons, shifted by 26: Balloon_Green is 3 there and 29
    // here.
    Balloon_Blue = 26,
    Balloon_Red = 27,
    Balloon_Yellow = 28,
    Balloon_Green = 29,
    // These run from fast to slow, while the santas and the sized balls run from small to big, so
    // a higher number does not mean "more" throughout.
    Fast_MonkeyLuggage = 30,
    Medium_MonkeyLuggage = 31,
    Slow_MonkeyLuggage = 32,
    // The balls say Middle where the santas and luggage monkeys say Medium, so a name built from
    // one group's wording does not exist in the other.
    Small_Ball = 33,
    Middle_Ball = 34,
    Big_Ball = 35,
};

// The name of every picture the questions use.
enum class SpriteID : int32_t {
    // GetSpriteFromID falls back to this entry when an ID has no picture, and a default-built
    // SpriteIDHolder carries it. As the zero value it is also what a value-initialised SpriteID
    // holds.
    DummySprite = 0,
    AnswerBackGround = 1,
    Babushka = 2,
    Babushka_Bottom = 3,
    Babushka_Top = 4,
    // The colours go blue, green, yellow, red, unlike in Balls and AnswerID, so no constant
    // converts between them: Ball_Blue is 0 in Balls and 5 here, but Ball_Red is 1 there and 8
    // here.
    Ball_Blue = 5,
    Ball_Green = 6,
    Ball_Yellow = 7,
    Ball_Red = 8,
    // Same colour order as the balls above, four higher: Ball_Red is 8 and Balloon_Red is 12.
    // ImageNameOf swaps the word order for these four, as in "RedBalloon".
    Balloon_Blue = 9,
    Balloon_Green = 10,
    Balloon_Yellow = 11,
    Balloon_Red = 12,
    Board = 13,
    Cube = 14,
    Monkey_Boxing = 15,
    Monkey_Goggles = 16,
    Monkey_Hifi = 17,
    Monkey_Hint = 18,
    Monkey_Luggage = 19,
    Monkey_Orangutan = 20,
    Monkey_Santa = 21,
    // Spelt with a small u, while Monkey_New_ThumbsUp, 119, has a capital one. They are separate
    // pictures.
    Monkey_Thumbsup = 22,
    Monkey_Whatever = 23,
    Monkey_Relax = 24,
    Monkey_Thinking1 = 25,
    Monkey_Thinking2 = 26,
    Monkey_Thinking3 = 27,
    Monkey_Buy = 28,
    Door_Closed = 29,
    Door_Opened = 30,
    // The men are not in TypeOfMan order here, so there is no fixed offset: Confused is 0 there
    // and 31 here, but Winner is 1 there and 41 here. Convert with an explicit mapping.
    Man_Confused = 31,
    Man_Greedy = 32,
    Man_Handy = 33,
    Man_Happy = 34,
    Man_Loser = 35,
    Man_Rich = 36,
    Man_SportsFan = 37,
    Man_Sports = 38,
    Man_Strong = 39,
    Man_Weak = 40,
    Man_Winner = 41,
    Desert = 42,
    Dessert = 43,
    Umbrella_Drink = 44,
    Umbrella_Folded = 45,
    Umbrella_Open = 46,
    Umbrella_WithMan = 47,
    Email = 48,
    Feet = 49,
    Feat = 50,
    Beer_Full = 51,
    Beer_Empty = 52,
    Giraffe = 53,
    Zebra = 54,
    Globe = 55,
    // Differs from Handshake, 89, only in the case of one letter. A lookup that ignores case would
    // merge the two.
    HandShake = 56,
    Jeans = 57,
    Genes = 58,
    Key = 59,
    Lock = 60,
    LadyHands = 61,
    Lungs = 62,
    Mail = 63,
    MatchSticks = 64,
    Meat = 65,
    MultiFingers = 66,
    NotSleepingCat = 67,
    Pencil = 68,
    PlayButton = 69,
    PokerCards = 70,
    Queue = 71,
    Right = 72,
    // A picture, not a verdict. AnswerID and AnswerResult also have a Wrong, with the numbers 2
    // and 1.
    Wrong = 73,
    See = 74,
    Sea = 75,
    Seats = 76,
    Skull = 77,
    Staircase = 78,
    SweetPotato = 79,
    Tape = 80,
    ThreeColors = 81,
    DozurArur = 82,
    Waist = 83,
    Waste = 84,
    Weight = 85,
    WhiteBoard = 86,
    Witch = 87,
    Hen = 88,
    Handshake = 89,
    Elephant_Legs = 90,
    DialPad = 91,
    Deer = 92,
    Cereals = 93,
    CatOverBooks = 94,
    Candles_On = 95,
    Candles_Off = 96,
    // The spelling acts as a key, since LoadGameSprites registers the picture under exactly this
    // name. The same holds for Surprized and HeadScrach below, so a respelling has to reach every
    // user of the name.
    Calender = 97,
    Background = 98,
    Bear = 99,
    Banana = 100,
    Balance = 101,
    TornTShirt = 102,
    Triangles = 103,
    // Eighteen Monkey_New_ pictures fill 104 to 121, apart from the Monkey_ block at 15 to 28, so
    // a range check on one block misses the other.
    Monkey_New_Front = 104,
    Monkey_New_Tease = 105,
    Monkey_New_Surprized = 106,
    Monkey_New_Dream = 107,
    Monkey_New_EarClose = 108,
    Monkey_New_Hand = 109,
    Monkey_New_TwoHands = 110,
    Monkey_New_Taunt = 111,
    Monkey_New_Yak = 112,
    Monkey_New_HandStand = 113,
    Monkey_New_HeadScrach = 114,
    Monkey_New_Frustrated = 115,
    Monkey_New_Confused = 116,
    Monkey_New_Thinking = 117,
    Monkey_New_Idea = 118,
    Monkey_New_ThumbsUp = 119,
    Monkey_New_ThumbsUpSide = 120,
    // The highest value. The 122 members fill 0 to 121 without a gap, which lets a number be
    // range-checked against the two ends.
    Monkey_New_Side = 121,
};

// Grouping of questions in the authors' arranging tool.
enum class QuestionType : int32_t {
    // Base is 0 and NoBase is 1, so the number read as a bool is true when there is no base.
    Base = 0,
    NoBase = 1,
};

// The men of the five-men and one-man patterns.
enum class TypeOfMan : int32_t {
    // Adding 8 gives the AnswerID of the same man. Matching by text would fail for two of them:
    // Winner and Loser here are WinnerMan and LoserMan there.
    ConfusedMan = 0,
    Winner = 1,
    Loser = 2,
    StrongMan = 3,
    WeakMan = 4,
    HandyMan = 5,
    SportsMan = 6,
    SportsFan = 7,
    HappyMan = 8,
    GreedyMan = 9,
    RichMan = 10,
};

// The balls of the objects-in-previous pattern.
enum class Balls : int32_t {
    // Adding 22 gives the AnswerID. SpriteID orders its balls differently, but the member names
    // are equal in all three enums, so a conversion by name works where arithmetic does not.
    Ball_Blue = 0,
    Ball_Red = 1,
    Ball_Yellow = 2,
    Ball_Green = 3,
};

// The balloons of the objects-in-previous pattern.
enum class Balloons : int32_t {
    // Adding 26 gives the AnswerID. For SpriteID go by name: Balloon_Red is 1 here and 12 there,
    // while Balloon_Green is 3 here and 10 there.
    Balloon_Blue = 0,
    Balloon_Red = 1,
    Balloon_Yellow = 2,
    Balloon_Green = 3,
};

// Colours of balloons, words and text; the lower-cased names appear in generated question texts.
enum class ColorEnum : int32_t {
    // Red comes before Blue here, the reverse of Balls and Balloons, while Yellow and Green have
    // the same numbers in all three. A plain cast would swap just red and blue, which is easy to
    // overlook.
    Red = 0,
    Blue = 1,
    Yellow = 2,
    Green = 3,
};

// Kind of a colour-confusion sub-question.
enum class ConfusionTouch : int32_t {
    ColorX = 0,
    WordX = 1,
    WordColorX = 2,
};

// Kind of a speed-touch sub-question.
enum class SpeedTouch : int32_t {
    OneX = 0,
    ExceptX = 1,
    AnyX = 2,
    LeftX = 3,
    RightX = 4,
    AboveX = 5,
    BelowX = 6,
};

// Whether an if-else condition is about the object that appears first or last.
enum class IfElseAppear : int32_t {
    // OptionOrder has a First with the same number, but Last, 1, equals OptionOrder::Second and
    // not the end of a list.
    First = 0,
    Last = 1,
};

// Whether the question asks for the picture that was on the previous screen or the one that was not.
enum class ObjectsInPrevious : int32_t {
    // In is zero, so the number read as a bool is true for NotIn.
    In = 0,
    NotIn = 1,
};

// An option index (Tent is the tenth).
enum class OptionOrder : int32_t {
    // Zero-based, so the number can index an option list directly: Third is 2, the third element.
    // The index still has to be checked against the list, which may hold fewer than ten options.
    First = 0,
    Second = 1,
    Third = 2,
    Fourth = 3,
    Fifth = 4,
    Sixth = 5,
    Seventh = 6,
    Eighth = 7,
    Ninth = 8,
    Tent = 9,
};

// The verdict recorded for the current question.
enum class AnswerResult : int32_t {
    // Correct is zero, so the number read as a bool is true for a wrong answer, and a
    // value-initialised AnswerResult reads as Correct. AnswerID gives the same two words the
    // numbers 1 and 2.
    Correct = 0,
    Wrong = 1,
};

// Whether a colour is looked up from an answer identity or from a picture.
enum class IDType : int32_t {
    // The members share their names with the enum types AnswerID and SpriteID, so they need the
    // IDType prefix: IDType::SpriteID is the number 1, while SpriteID alone is a type.
    AnswerID = 0,
    SpriteID = 1,
};

// Which data list is permuted together with the options.
enum class ShuffleList : int32_t {
    // Zero, so a value-initialised ShuffleList selects no data list.
    None = 0,
    FloatData = 1,
    IntData = 2,
};

// Show or hide a group of scene objects.
enum class ShowHideAction : int32_t {
    Hide = 0,
    Show = 1,
};

// Enable or disable a deactivable button.
enum class ActivateDeactivateAction : int32_t {
    // The enabling member is 0 here, whereas in ShowHideAction the member that shows is 1. Passing
    // one bool to both would invert one of them.
    Activate = 0,
    Deactivate = 1,
};


// Specialising from global scope is allowed because the global namespace encloses Tavrix. The
// table stays in the enum's own header so that code which sees the enum sees its names too; a
// specialisation must be declared before its first use.
template <>
struct Tavrix::Core::Extension::EnumTraits<QPattern> {
    using E = QPattern;
    // to_array counts the rows itself, so a new pattern needs one more row and no size change. A
    // static constexpr member is implicitly inline, so including the header in many source files
    // causes no duplicate definitions.
    static constexpr auto entries = std::to_array<EnumEntry<E>>({
        {E::CatchMonkey, "CatchMonkey"},
        {E::ConfusionTouch, "ConfusionTouch"},
        {E::Homophone, "Homophone"},
        {E::IfElse, "IfElse"},
        {E::ObjectInPrevious, "ObjectInPrevious"},
        {E::PictureAnd4Answers, "PictureAnd4Answers"},
        {E::QuestionAnd4Answers, "QuestionAnd4Answers"},
        {E::SlowFast, "SlowFast"},
        {E::SmallestAndBiggest, "SmallestAndBiggest"},
        {E::SpeedTouch, "SpeedTouch"},
        {E::TestYourSight, "TestYourSight"},
        {E::TextAnd4Answers, "TextAnd4Answers"},
        {E::TouchAppearOrder3, "TouchAppearOrder3"},
        {E::TouchAppearOrder5, "TouchAppearOrder5"},
        {E::TouchFiveMen, "TouchFiveMen"},
        {E::TouchOneManQuickly, "TouchOneManQuickly"},
        {E::TrueFalse, "TrueFalse"},
        {E::XYZSeconds, "XYZSeconds"},
        {E::Giraffe, "Giraffe"},
        {E::Hifi, "Hifi"},
        {E::KeysLocks, "KeysLocks"},
        {E::KnockTheDoor, "KnockTheDoor"},
        {E::LadyHands, "LadyHands"},
        {E::MemorizeOrder, "MemorizeOrder"},
        {E::MemorizeOrderHard, "MemorizeOrderHard"},
        {E::NextFiveBalloons, "NextFiveBalloons"},
        {E::NextThreeBalloons, "NextThreeBalloons"},
        {E::OpenCloseDoor, "OpenCloseDoor"},
        {E::ThirdBalloon, "ThirdBalloon"},
        {E::TouchBallsWrongCount, "TouchBallsWrongCount"},
        {E::TouchExceptYellowBall, "TouchExceptYellowBall"},
        {E::Umbrellas, "Umbrellas"},
        {E::PlayButton, "PlayButton"},
        {E::Different_Umbrellas, "Different_Umbrellas"},
        {E::SmallestBlueBall, "SmallestBlueBall"},
        {E::SpotMistake, "SpotMistake"},
        {E::EyeZonko, "EyeZonko"},
        {E::BouncingMonkey, "BouncingMonkey"},
        {E::Default, "Default"},
    });
};

template <>
struct Tavrix::Core::Extension::EnumTraits<AnswerID> {
    using E = AnswerID;
    // Some of these names occur in other tables with other numbers: "Ball_Blue" is 22 here, 5 for
    // SpriteID and 0 for Balls. A name therefore means something only together with its enum type.
    static constexpr auto entries = std::to_array<EnumEntry<E>>({
        {E::None, "None"},
        {E::Correct, "Correct"},
        {E::Wrong, "Wrong"},
        {E::Eye_1, "Eye_1"},
        {E::Eye_2, "Eye_2"},
        {E::Eye_3, "Eye_3"},
        {E::Eye_4, "Eye_4"},
        {E::Eye_5, "Eye_5"},
        {E::ConfusedMan, "ConfusedMan"},
        {E::WinnerMan, "WinnerMan"},
        {E::LoserMan, "LoserMan"},
        {E::StrongMan, "StrongMan"},
        {E::WeakMan, "WeakMan"},
        {E::HandyMan, "HandyMan"},
        {E::SportsMan, "SportsMan"},
        {E::SportsFan, "SportsFan"},
        {E::HappyMan, "HappyMan"},
        {E::GreedyMan, "GreedyMan"},
        {E::RichMan, "RichMan"},
        {E::Small_MonkeySanta, "Small_MonkeySanta"},
        {E::Medium_MonkeySanta, "Medium_MonkeySanta"},
        {E::Big_MonkeySanta, "Big_MonkeySanta"},
        {E::Ball_Blue, "Ball_Blue"},
        {E::Ball_Red, "Ball_Red"},
        {E::Ball_Yellow, "Ball_Yellow"},
        {E::Ball_Green, "Ball_Green"},
        {E::Balloon_Blue, "Balloon_Blue"},
        {E::Balloon_Red, "Balloon_Red"},
        {E::Balloon_Yellow, "Balloon_Yellow"},
        {E::Balloon_Green, "Balloon_Green"},
        {E::Fast_MonkeyLuggage, "Fast_MonkeyLuggage"},
        {E::Medium_MonkeyLuggage, "Medium_MonkeyLuggage"},
        {E::Slow_MonkeyLuggage, "Slow_MonkeyLuggage"},
        {E::Small_Ball, "Small_Ball"},
        {E::Middle_Ball, "Middle_Ball"},
        {E::Big_Ball, "Big_Ball"},
    });
};

template <>
struct Tavrix::Core::Extension::EnumTraits<SpriteID> {
    using E = SpriteID;
    // LoadGameSprites takes its IDs from GetValues and its names from ToString for this enum, so
    // each string must equal its member's spelling for a picture to be found by name.
    static constexpr auto entries = std::to_array<EnumEntry<E>>({
        {E::DummySprite, "DummySprite"},
        {E::AnswerBackGround, "AnswerBackGround"},
        {E::Babushka, "Babushka"},
        {E::Babushka_Bottom, "Babushka_Bottom"},
        {E::Babushka_Top, "Babushka_Top"},
        {E::Ball_Blue, "Ball_Blue"},
        {E::Ball_Green, "Ball_Green"},
        {E::Ball_Yellow, "Ball_Yellow"},
        {E::Ball_Red, "Ball_Red"},
        {E::Balloon_Blue, "Balloon_Blue"},
        {E::Balloon_Green, "Balloon_Green"},
        {E::Balloon_Yellow, "Balloon_Yellow"},
        {E::Balloon_Red, "Balloon_Red"},
        {E::Board, "Board"},
        {E::Cube, "Cube"},
        {E::Monkey_Boxing, "Monkey_Boxing"},
        {E::Monkey_Goggles, "Monkey_Goggles"},
        {E::Monkey_Hifi, "Monkey_Hifi"},
        {E::Monkey_Hint, "Monkey_Hint"},
        {E::Monkey_Luggage, "Monkey_Luggage"},
        {E::Monkey_Orangutan, "Monkey_Orangutan"},
        {E::Monkey_Santa, "Monkey_Santa"},
        {E::Monkey_Thumbsup, "Monkey_Thumbsup"},
        {E::Monkey_Whatever, "Monkey_Whatever"},
        {E::Monkey_Relax, "Monkey_Relax"},
        {E::Monkey_Thinking1, "Monkey_Thinking1"},
        {E::Monkey_Thinking2, "Monkey_Thinking2"},
        {E::Monkey_Thinking3, "Monkey_Thinking3"},
        {E::Monkey_Buy, "Monkey_Buy"},
        {E::Door_Closed, "Door_Closed"},
        {E::Door_Opened, "Door_Opened"},
        {E::Man_Confused, "Man_Confused"},
        {E::Man_Greedy, "Man_Greedy"},
        {E::Man_Handy, "Man_Handy"},
        {E::Man_Happy, "Man_Happy"},
        {E::Man_Loser, "Man_Loser"},
        {E::Man_Rich, "Man_Rich"},
        {E::Man_SportsFan, "Man_SportsFan"},
        {E::Man_Sports, "Man_Sports"},
        {E::Man_Strong, "Man_Strong"},
        {E::Man_Weak, "Man_Weak"},
        {E::Man_Winner, "Man_Winner"},
        {E::Desert, "Desert"},
        {E::Dessert, "Dessert"},
        {E::Umbrella_Drink, "Umbrella_Drink"},
        {E::Umbrella_Folded, "Umbrella_Folded"},
        {E::Umbrella_Open, "Umbrella_Open"},
        {E::Umbrella_WithMan, "Umbrella_WithMan"},
        {E::Email, "Email"},
        {E::Feet, "Feet"},
        {E::Feat, "Feat"},
        {E::Beer_Full, "Beer_Full"},
        {E::Beer_Empty, "Beer_Empty"},
        {E::Giraffe, "Giraffe"},
        {E::Zebra, "Zebra"},
        {E::Globe, "Globe"},
        {E::HandShake, "HandShake"},
        {E::Jeans, "Jeans"},
        {E::Genes, "Genes"},
        {E::Key, "Key"},
        {E::Lock, "Lock"},
        {E::LadyHands, "LadyHands"},
        {E::Lungs, "Lungs"},
        {E::Mail, "Mail"},
        {E::MatchSticks, "MatchSticks"},
        {E::Meat, "Meat"},
        {E::MultiFingers, "MultiFingers"},
        {E::NotSleepingCat, "NotSleepingCat"},
        {E::Pencil, "Pencil"},
        {E::PlayButton, "PlayButton"},
        {E::PokerCards, "PokerCards"},
        {E::Queue, "Queue"},
        {E::Right, "Right"},
        {E::Wrong, "Wrong"},
        {E::See, "See"},
        {E::Sea, "Sea"},
        {E::Seats, "Seats"},
        {E::Skull, "Skull"},
        {E::Staircase, "Staircase"},
        {E::SweetPotato, "SweetPotato"},
        {E::Tape, "Tape"},
        {E::ThreeColors, "ThreeColors"},
        {E::DozurArur, "DozurArur"},
        {E::Waist, "Waist"},
        {E::Waste, "Waste"},
        {E::Weight, "Weight"},
        {E::WhiteBoard, "WhiteBoard"},
        {E::Witch, "Witch"},
        {E::Hen, "Hen"},
        {E::Handshake, "Handshake"},
        {E::Elephant_Legs, "Elephant_Legs"},
        {E::DialPad, "DialPad"},
        {E::Deer, "Deer"},
        {E::Cereals, "Cereals"},
        {E::CatOverBooks, "CatOverBooks"},
        {E::Candles_On, "Candles_On"},
        {E::Candles_Off, "Candles_Off"},
        {E::Calender, "Calender"},
        {E::Background, "Background"},
        {E::Bear, "Bear"},
        {E::Banana, "Banana"},
        {E::Balance, "Balance"},
        {E::TornTShirt, "TornTShirt"},
        {E::Triangles, "Triangles"},
        {E::Monkey_New_Front, "Monkey_New_Front"},
        {E::Monkey_New_Tease, "Monkey_New_Tease"},
        {E::Monkey_New_Surprized, "Monkey_New_Surprized"},
        {E::Monkey_New_Dream, "Monkey_New_Dream"},
        {E::Monkey_New_EarClose, "Monkey_New_EarClose"},
        {E::Monkey_New_Hand, "Monkey_New_Hand"},
        {E::Monkey_New_TwoHands, "Monkey_New_TwoHands"},
        {E::Monkey_New_Taunt, "Monkey_New_Taunt"},
        {E::Monkey_New_Yak, "Monkey_New_Yak"},
        {E::Monkey_New_HandStand, "Monkey_New_HandStand"},
        {E::Monkey_New_HeadScrach, "Monkey_New_HeadScrach"},
        {E::Monkey_New_Frustrated, "Monkey_New_Frustrated"},
        {E::Monkey_New_Confused, "Monkey_New_Confused"},
        {E::Monkey_New_Thinking, "Monkey_New_Thinking"},
        {E::Monkey_New_Idea, "Monkey_New_Idea"},
        {E::Monkey_New_ThumbsUp, "Monkey_New_ThumbsUp"},
        {E::Monkey_New_ThumbsUpSide, "Monkey_New_ThumbsUpSide"},
        {E::Monkey_New_Side, "Monkey_New_Side"},
    });
};

template <>
struct Tavrix::Core::Extension::EnumTraits<QuestionType> {
    using E = QuestionType;
    // Rows stand in value order, as in the other tables here, and the values start at 0 without
    // gaps, so a row's position equals its number.
    static constexpr auto entries = std::to_array<EnumEntry<E>>({
        {E::Base, "Base"},
        {E::NoBase, "NoBase"},
    });
};

template <>
struct Tavrix::Core::Extension::EnumTraits<TypeOfMan> {
    using E = TypeOfMan;
    // "Winner" and "Loser" carry no "Man" suffix, unlike the matching AnswerID rows.
    static constexpr auto entries = std::to_array<EnumEntry<E>>({
        {E::ConfusedMan, "ConfusedMan"},
        {E::Winner, "Winner"},
        {E::Loser, "Loser"},
        {E::StrongMan, "StrongMan"},
        {E::WeakMan, "WeakMan"},
        {E::HandyMan, "HandyMan"},
        {E::SportsMan, "SportsMan"},
        {E::SportsFan, "SportsFan"},
        {E::HappyMan, "HappyMan"},
        {E::GreedyMan, "GreedyMan"},
        {E::RichMan, "RichMan"},
    });
};

template <>
struct Tavrix::Core::Extension::EnumTraits<Balls> {
    using E = Balls;
    static constexpr auto entries = std::to_array<EnumEntry<E>>({
        {E::Ball_Blue, "Ball_Blue"},
        {E::Ball_Red, "Ball_Red"},
        {E::Ball_Yellow, "Ball_Yellow"},
        {E::Ball_Green, "Ball_Green"},
    });
};

template <>
struct Tavrix::Core::Extension::EnumTraits<Balloons> {
    using E = Balloons;
    static constexpr auto entries = std::to_array<EnumEntry<E>>({
        {E::Balloon_Blue, "Balloon_Blue"},
        {E::Balloon_Red, "Balloon_Red"},
        {E::Balloon_Yellow, "Balloon_Yellow"},
        {E::Balloon_Green, "Balloon_Green"},
    });
};

template <>
struct Tavrix::Core::Extension::EnumTraits<ColorEnum> {
    using E = ColorEnum;
    // The names keep their capital letter, so code that wants "red" in a sentence has to
    // lower-case the result itself.
    static constexpr auto entries = std::to_array<EnumEntry<E>>({
        {E::Red, "Red"},
        {E::Blue, "Blue"},
        {E::Yellow, "Yellow"},
        {E::Green, "Green"},
    });
};

// The argument is the enum type ConfusionTouch, not the QPattern member of that name, which is
// reachable only through its own enum.
template <>
struct Tavrix::Core::Extension::EnumTraits<ConfusionTouch> {
    using E = ConfusionTouch;
    static constexpr auto entries = std::to_array<EnumEntry<E>>({
        {E::ColorX, "ColorX"},
        {E::WordX, "WordX"},
        {E::WordColorX, "WordColorX"},
    });
};

template <>
struct Tavrix::Core::Extension::EnumTraits<SpeedTouch> {
    using E = SpeedTouch;
    static constexpr auto entries = std::to_array<EnumEntry<E>>({
        {E::OneX, "OneX"},
        {E::ExceptX, "ExceptX"},
        {E::AnyX, "AnyX"},
        {E::LeftX, "LeftX"},
        {E::RightX, "RightX"},
        {E::AboveX, "AboveX"},
        {E::BelowX, "BelowX"},
    });
};

template <>
struct Tavrix::Core::Extension::EnumTraits<IfElseAppear> {
    using E = IfElseAppear;
    static constexpr auto entries = std::to_array<EnumEntry<E>>({
        {E::First, "First"},
        {E::Last, "Last"},
    });
};

template <>
struct Tavrix::Core::Extension::EnumTraits<ObjectsInPrevious> {
    using E = ObjectsInPrevious;
    static constexpr auto entries = std::to_array<EnumEntry<E>>({
        {E::In, "In"},
        {E::NotIn, "NotIn"},
    });
};

template <>
struct Tavrix::Core::Extension::EnumTraits<OptionOrder> {
    using E = OptionOrder;
    // The last row says "Tent", like the member, so "Tenth" has no row.
    static constexpr auto entries = std::to_array<EnumEntry<E>>({
        {E::First, "First"},
        {E::Second, "Second"},
        {E::Third, "Third"},
        {E::Fourth, "Fourth"},
        {E::Fifth, "Fifth"},
        {E::Sixth, "Sixth"},
        {E::Seventh, "Seventh"},
        {E::Eighth, "Eighth"},
        {E::Ninth, "Ninth"},
        {E::Tent, "Tent"},
    });
};

template <>
struct Tavrix::Core::Extension::EnumTraits<AnswerResult> {
    using E = AnswerResult;
    // "Correct" belongs to 0 here but to 1 in the AnswerID table, so a verdict's name must be
    // looked up with this type.
    static constexpr auto entries = std::to_array<EnumEntry<E>>({
        {E::Correct, "Correct"},
        {E::Wrong, "Wrong"},
    });
};

template <>
struct Tavrix::Core::Extension::EnumTraits<IDType> {
    using E = IDType;
    static constexpr auto entries = std::to_array<EnumEntry<E>>({
        {E::AnswerID, "AnswerID"},
        {E::SpriteID, "SpriteID"},
    });
};

template <>
struct Tavrix::Core::Extension::EnumTraits<ShuffleList> {
    using E = ShuffleList;
    static constexpr auto entries = std::to_array<EnumEntry<E>>({
        {E::None, "None"},
        {E::FloatData, "FloatData"},
        {E::IntData, "IntData"},
    });
};

template <>
struct Tavrix::Core::Extension::EnumTraits<ShowHideAction> {
    using E = ShowHideAction;
    static constexpr auto entries = std::to_array<EnumEntry<E>>({
        {E::Hide, "Hide"},
        {E::Show, "Show"},
    });
};

template <>
struct Tavrix::Core::Extension::EnumTraits<ActivateDeactivateAction> {
    using E = ActivateDeactivateAction;
    static constexpr auto entries = std::to_array<EnumEntry<E>>({
        {E::Activate, "Activate"},
        {E::Deactivate, "Deactivate"},
    });
};
