/*
 * Supplies the Russian text for the labels, as a constant table that RussianLabels exposes without
 * copying it. The keys are the same Latin identifiers that the English table uses, and only the
 * second column is translated; a key altered here would no longer match the code that asks for it.
 * The line breaks inside the texts are placed for the Russian wording and need not fall where the
 * English ones do. The texts are Cyrillic, so the file has to keep its encoding when it is saved,
 * and in UTF-8 a text takes more bytes than it has letters.
 */
#include "ui/wording.h"

namespace corvanta {
namespace {

// One label a line, in the same order as in labels_en.cpp.
// clang-format off
constexpr LabelRow kLabels[] = {
    // Title menu
    {"GameName", "КОРВАНТА"},
    {"LocalGame", "ЛОКАЛЬНАЯ ИГРА"},
    {"Rules", "ПРАВИЛА ИГРЫ"},
    {"MultiGame", "ИГРА ПО СЕТИ"},
    {"Exit", "ВЫХОД"},
    {"RatingText", "Очки Рейтинга"},
    {"RankText", "Ранг Игрока"},
    {"Back", "НАЗАД"},

    // Local games
    {"ClassicMode", "Классический Режим"},
    {"TeamMode", "Командный Режим"},
    {"Experience", "Испытание"},
    {"ContinueGame", "Продолжение Игры"},
    {"NewGame", "НОВАЯ ИГРА"},
    {"ArbitraryMode", "СВОБОДНАЯ ИГРА"},
    {"TwoByTwo", "ДВОЕ НА ДВОЕ"},
    {"Hardcore", "ХАРДКОР"},
    {"Duskmoor", "СУМРАКОВЬЕ"},
    {"YouDoNotPass", "ТЫ НЕ ПРОЙДЁШЬ!"},
    {"Continue", "ПРОДОЛЖЕНИЕ"},
    {"Load", "ЗАГРУЗКА"},
    {"LocalBack", "НАЗАД"},

    // Gallery
    {"Achievements", "ДОСТИЖЕНИЯ"},
    {"AchievementTip", "Достижения открываются\nв режиме «Испытание»"},
    {"BestCapital", "Наибольший капитал"},
    {"FewestTurns", "Самая быстрая победа, ходов"},

    // Board styles
    {"Styles", "Стиль доски"},
    {"Alternative", "АЛЬТЕРНАТИВА"},
    {"OldMetal", "СТАРЫЙ МЕТАЛЛ"},
    {"LoftStudio", "ЛОФТ-СТУДИЯ"},
    {"SportCarStyle", "СПОРТКАР"},
    {"Depression", "ДЕПРЕССИЯ"},

    // Lobby
    {"MatchName", "Название Матча"},
    {"PlayerName", "Имя Вашего Игрока"},
    {"MatchInput", "Введите текст..."},
    {"PlayerInput", "Введите текст..."},
    {"CreateMatch", "Создание Стандартного Матча"},
    {"CreateTeam", "Создание Командного Матча"},
    {"ConnectMatch", "Подключение к Матчу"},
    {"Connect", "ПОДКЛЮЧИТЬСЯ"},
    {"PlayersCount", "Количество Игроков"},
    {"ClassicGame", "КЛАССИЧЕСКАЯ ИГРА"},
    {"CoopForTwo", "КООПЕРАТИВ НА ДВОИХ"},
    {"TwoOnTwo", "ДВОЕ НА ДВОЕ"},
    {"CoopHardcore", "КООПЕРАТИВ ХАРДКОР"},
    {"Duel", "ПРОТИВОСТОЯНИЕ"},
    {"Notice", "Для сетевой игры с друзьями\nнеобходимо сообщить участникам\nНазвание Матча."},
    {"Connecting", "Соединение..."},
    {"Begin", "НАЧАТЬ ИГРУ"},
    {"Waytting", "Ожидание Игрока..."},

    // Rating lobby
    {"TitleCoverText", "Тестирование Рейтингового Режима!"},
    {"CoverText", "Сетевой Рейтинговый Режим находится\nв разработке.\nИмеются неисправленные ошибки.\nСистема начисления Очков Рейтинга\nпока не действует.\nВ Правилах к Игре создан раздел, \nописывающий Рейтинговый Режим."},
    {"CoverButtonText", "ХОЧУ ПОПРОБОВАТЬ"},
    {"TitleRatingText", "Имя Вашего Игрока"},
    {"RatingButtonText", "РЕЙТИНГОВЫЙ МАТЧ"},
    {"RatingEnterText", "Введите текст..."},

    // Set-up menu
    {"Team", "  Команда 2     |    Команда 1"},
    {"Starts", "начать\nигру"},
    {"AIToggle", "ИИ"},

    // Board
    {"AI", "Автоматическая Имитация Игрока..."},
    {"OT", "Чужой\nход..."},
    {"NewAchieve", "ПОЛУЧЕНО ДОСТИЖЕНИЕ"},
    {"DialogSwitch", "ОТКЛЮЧИТЬ РАЗГОВОРЫ"},
    {"HelpCover", "Все финансовые операции совершаются только до броска кубиков и не на полях «Больничный лист»,\n«Отпуск» и «Авария». Игроку с отрицательным балансом они доступны всегда."},

    // Organization window
    {"Gold", "ВАЛЮТА\n"},
    {"Trust", "ТРЕСТ\n"},
    {"Concern", "КОНЦЕРН\n"},
    {"Monopoly", "МОНОПОЛИЯ\n"},
    {"Monopoly100", "МОНОПОЛИЯ +100\n"},
    {"Rent", "_________\n плата:\n\n"},
    {"Buy", "КУПИТЬ\n"},
    {"Sell", "ПРОДАТЬ\n"},
    {"Up", " \nОБОРУДОВАНИЕ"},
    {"Down", " \nОБОРУДОВАНИЕ"},
    {"Dont", "Не хватает средств\nна развитие предприятия"},
    {"Help", "Владелец поля «Валюта»\nпокупает все улучшения\nза полцены,\nно и за проданное оборудование\nполучает вдвое меньше"},
    {"HelpTrust", "Трест увеличивает\nплату в полтора раза"},
    {"HelpConcern", "Концерн увеличивает\nплату в полтора раза"},
    {"HelpMonopoly", "Монополия увеличивает\nплату вдвое"},
    {"HelpMonopoly100", "Монополия, поле «Валюта»\nи 100 валютных чеков\nувеличивают\nплату вчетверо"},

    // In-game menu
    {"Resume", "ПРОДОЛЖИТЬ"},
    {"Volume", "ГРОМКОСТЬ"},
    {"Speed", "СКОРОСТЬ ИГРЫ"},
    {"Light", "ОСВЕЩЕНИЕ"},
    {"Tooltips", "ПОДСКАЗКИ"},
    {"Save", "СОХРАНИТЬ"},
    {"Surrender", "СДАТЬСЯ"},
    {"Leave", "ГЛАВНОЕ МЕНЮ"},
    {"SurrenderQuestion", "Сдаться? Всё ваше имущество отойдёт Банку."},
    {"Yes", "ДА"},
    {"No", "НЕТ"},

    // Results
    {"Player", "ИГРОК\n"},
    {"Capital", "КАПИТАЛ\n"},
    {"Turn", "ХОДЫ\n"},
    {"Rating", "РЕЙТИНГ\n"},
    {"EndExit", "ГЛАВНОЕ МЕНЮ"},
};
// clang-format on

}  // namespace

// The span points straight into `kLabels`, which has static storage, so it stays valid for the
// whole run and callers need not copy or free anything. Its length comes from the array, so a new
// row is picked up without a count to adjust. The rows are constant expressions, which means a
// text put together at run time cannot be added to this table. A new label wants a row at the
// matching place in both languages, with the same key. Figures have to agree too:
// "HelpMonopoly100" names 100 and a fourfold payment in either language.
std::span<const LabelRow> RussianLabels() { return kLabels; }

}  // namespace corvanta
