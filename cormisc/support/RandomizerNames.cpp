/*
 * Holds three fixed name lists, surnames, female and male given names, and lends them out as
 * read-only spans. The tables sit in the unnamed namespace, so other source files reach them only
 * through the three functions. Nothing is computed, copied or changed at run time, so calls may
 * come in any order and from several threads. Choosing a name is left to the caller, who gets the
 * entries in table order. The lists are alphabetical without regard to case: "Obrien" stands
 * before "OConnor", although a plain byte comparison would put "OConnor" first, so a binary search
 * with the default comparison does not fit them.
 */
#include "cormisc/support/RandomizerNames.h"

#include <array>

namespace corlane::cormisc {

namespace {

// Common surnames of at most 10 characters, without apostrophes or blanks.
constexpr std::array<std::string_view, 400> RandomizerSurnameTable{
    "Adams", "Aguilar", "Alexander", "Allen", "Alvarez", "Anderson", "Andrews", "Armstrong", "Arnold", "Austin",
    "Bailey", "Baker", "Baldwin", "Banks", "Barber", "Barker", "Barnes", "Barnett", "Barrett", "Barton", "Bates",
    "Beck", "Becker", "Bell", "Bennett", "Benson", "Berry", "Bishop", "Black", "Blair", "Blake", "Boone", "Bowen",
    "Bowman", "Boyd", "Bradley", "Brady", "Brewer", "Brooks", "Brown", "Bryant", "Burke", "Burns", "Burton",
    "Bush", "Butler", "Byrd", "Caldwell", "Campbell", "Carlson", "Carpenter", "Carr", "Carroll", "Carter",
    "Castillo", "Castro", "Chambers", "Chandler", "Chapman", "Chavez", "Clark", "Clarke", "Cobb", "Cole",
    "Coleman", "Collins", "Cook", "Cooper", "Cortez", "Cox", "Craig", "Crawford", "Cross", "Cruz", "Cunningham",
    "Curry", "Curtis", "Daniel", "Daniels", "Davidson", "Davis", "Dawson", "Day", "Dean", "Delgado", "Diaz",
    "Dixon", "Douglas", "Doyle", "Duncan", "Dunn", "Edwards", "Elliott", "Ellis", "Erickson", "Estrada", "Evans",
    "Ferguson", "Fernandez", "Fields", "Fisher", "Fleming", "Fletcher", "Flores", "Ford", "Foster", "Fowler",
    "Fox", "Frank", "Franklin", "Frazier", "Freeman", "Fuller", "Garcia", "Gardner", "Garrett", "Garza", "George",
    "Gibbs", "Gibson", "Gilbert", "Gomez", "Gonzales", "Gonzalez", "Goodman", "Gordon", "Graham", "Grant",
    "Graves", "Gray", "Green", "Greene", "Gregory", "Griffin", "Gross", "Guerrero", "Gutierrez", "Guzman", "Hale",
    "Hall", "Hamilton", "Hammond", "Hansen", "Hanson", "Hardy", "Harmon", "Harper", "Harris", "Harrison", "Hart",
    "Harvey", "Hawkins", "Hayes", "Henderson", "Henry", "Hernandez", "Herrera", "Hicks", "Hill", "Hines", "Hodges",
    "Hoffman", "Holland", "Holmes", "Holt", "Hopkins", "Horton", "Howard", "Howell", "Hudson", "Hughes", "Hunt",
    "Hunter", "Ingram", "Jackson", "Jacobs", "James", "Jenkins", "Jennings", "Jensen", "Jimenez", "Johnson",
    "Johnston", "Jones", "Jordan", "Keller", "Kelley", "Kelly", "Kennedy", "King", "Klein", "Knight", "Lambert",
    "Lane", "Larson", "Lawrence", "Lawson", "Lee", "Leonard", "Lewis", "Little", "Logan", "Long", "Lopez", "Love",
    "Lowe", "Lucas", "Lynch", "Lyons", "Mack", "Maldonado", "Mann", "Manning", "Marsh", "Marshall", "Martin",
    "Martinez", "Mason", "Matthews", "Maxwell", "May", "Mccarthy", "Mccoy", "Mcdaniel", "Mcdonald", "Mcgee",
    "Mckinney", "Medina", "Mendez", "Mendoza", "Meyer", "Miles", "Miller", "Mills", "Mitchell", "Montgomery",
    "Moody", "Moore", "Morales", "Moran", "Morgan", "Morris", "Morrison", "Morton", "Moss", "Murphy", "Murray",
    "Myers", "Nash", "Neal", "Nelson", "Newman", "Newton", "Nichols", "Norman", "Norris", "Norton", "Obrien",
    "OConnor", "Oliver", "Olson", "Ortega", "Ortiz", "Owen", "Owens", "Padilla", "Page", "Palmer", "Parker",
    "Parks", "Patterson", "Patton", "Payne", "Pearson", "Pena", "Perez", "Perkins", "Perry", "Peters", "Peterson",
    "Phillips", "Pierce", "Porter", "Potter", "Powell", "Powers", "Price", "Quinn", "Ramirez", "Ramos", "Ray",
    "Reed", "Reese", "Reid", "Reyes", "Reynolds", "Rhodes", "Rice", "Richards", "Richardson", "Riley", "Rios",
    "Rivera", "Roberts", "Robertson", "Robinson", "Rodgers", "Rodriguez", "Rogers", "Romero", "Rose", "Ross",
    "Rowe", "Ruiz", "Russell", "Ryan", "Salazar", "Sanchez", "Sanders", "Sandoval", "Santiago", "Santos",
    "Saunders", "Schmidt", "Schneider", "Schultz", "Scott", "Sharp", "Shaw", "Shelton", "Sherman", "Simmons",
    "Simpson", "Sims", "Singleton", "Smith", "Snyder", "Soto", "Spencer", "Stanley", "Steele", "Stephens",
    "Stevens", "Stewart", "Stone", "Strickland", "Sullivan", "Summers", "Sutton", "Swanson", "Tate", "Taylor",
    "Terry", "Thomas", "Thompson", "Thornton", "Torres", "Tucker", "Turner", "Tyler", "Underwood", "Valdez",
    "Vargas", "Vasquez", "Vaughn", "Vega", "Wade", "Wagner", "Walker", "Wallace", "Walsh", "Walters", "Walton",
    "Ward", "Warner", "Warren", "Washington", "Watkins", "Watson", "Watts", "Weaver", "Webb", "Weber", "Welch",
    "Wells", "West", "Wheeler", "White", "Wilkins", "Williams", "Willis", "Wilson", "Wise", "Wolfe", "Wood",
    "Woods", "Wright", "Yates", "Young", "Zimmerman"
};

// The size in the type has to follow the entries. One name more than 300 does not compile, but one
// fewer does: the last element then becomes an empty view that callers would receive as a name.
// Removing an entry therefore means lowering the number too. The longest name here is "Jacqueline"
// with 10 letters, one less than "Christopher" in the male table. A few names, such as "Kelly",
// "Leslie" and "Terry", stand in the male table as well, so a given name alone does not tell which
// list it came from.
constexpr std::array<std::string_view, 300> RandomizerFemaleNameTable{
    "Agnes", "Alice", "Alicia", "Allison", "Alma", "Amanda", "Amber", "Amy", "Ana", "Andrea", "Angela", "Anita",
    "Ann", "Anna", "Anne", "Annette", "Annie", "April", "Arlene", "Audrey", "Barbara", "Beatrice", "Becky",
    "Belinda", "Bernice", "Bertha", "Beth", "Betty", "Beverly", "Bonnie", "Brandy", "Brenda", "Bridget",
    "Brittany", "Brooke", "Caitlin", "Camille", "Candace", "Carla", "Carmen", "Carol", "Caroline", "Carolyn",
    "Carrie", "Cassandra", "Catherine", "Cecilia", "Charlene", "Charlotte", "Chelsea", "Cheryl", "Christina",
    "Christine", "Cindy", "Claire", "Clara", "Claudia", "Colleen", "Connie", "Constance", "Courtney", "Crystal",
    "Cynthia", "Daisy", "Dana", "Danielle", "Darlene", "Dawn", "Debbie", "Deborah", "Debra", "Delores", "Denise",
    "Diana", "Diane", "Dianne", "Dolores", "Donna", "Dora", "Doris", "Dorothy", "Edith", "Edna", "Eileen",
    "Elaine", "Eleanor", "Elizabeth", "Ella", "Ellen", "Elsie", "Emily", "Emma", "Erica", "Erin", "Esther",
    "Ethel", "Eva", "Evelyn", "Faith", "Felicia", "Florence", "Frances", "Gail", "Georgia", "Geraldine",
    "Gertrude", "Gina", "Gladys", "Glenda", "Gloria", "Grace", "Gwendolyn", "Hannah", "Harriet", "Hazel",
    "Heather", "Heidi", "Helen", "Holly", "Ida", "Irene", "Iris", "Jackie", "Jacqueline", "Jamie", "Jane", "Janet",
    "Janice", "Jasmine", "Jean", "Jeanette", "Jeanne", "Jennifer", "Jenny", "Jessica", "Jill", "Jo", "Joan",
    "Joann", "Joanne", "Josephine", "Joy", "Joyce", "Juanita", "Judith", "Judy", "Julia", "Julie", "June", "Karen",
    "Katherine", "Kathleen", "Kathryn", "Kathy", "Katie", "Kay", "Kelly", "Kim", "Kimberly", "Kristen", "Kristin",
    "Krystal", "Laura", "Lauren", "Laurie", "Leah", "Leona", "Leslie", "Leticia", "Lillian", "Linda", "Lisa",
    "Lois", "Loretta", "Lori", "Lorraine", "Louise", "Lucia", "Lucille", "Lucy", "Lydia", "Lynn", "Mabel",
    "Madeline", "Mae", "Marcia", "Margaret", "Maria", "Marian", "Marie", "Marilyn", "Marion", "Marjorie",
    "Marlene", "Marsha", "Martha", "Mary", "Maureen", "Megan", "Melanie", "Melinda", "Melissa", "Michelle",
    "Mildred", "Miranda", "Miriam", "Molly", "Monica", "Myrtle", "Nadine", "Nancy", "Naomi", "Natalie", "Nellie",
    "Nicole", "Nina", "Nora", "Norma", "Olga", "Olive", "Opal", "Paige", "Pamela", "Patricia", "Patsy", "Paula",
    "Pauline", "Pearl", "Peggy", "Penny", "Phyllis", "Priscilla", "Rachel", "Ramona", "Rebecca", "Regina", "Renee",
    "Rhonda", "Rita", "Roberta", "Robin", "Rosa", "Rosalie", "Rose", "Rosemary", "Ruby", "Ruth", "Sabrina",
    "Sally", "Samantha", "Sandra", "Sara", "Sarah", "Shannon", "Sharon", "Sheila", "Shelly", "Sherry", "Shirley",
    "Silvia", "Sonia", "Sophia", "Stacy", "Stella", "Stephanie", "Sue", "Susan", "Suzanne", "Sylvia", "Tamara",
    "Tammy", "Tanya", "Tara", "Teresa", "Terri", "Terry", "Thelma", "Theresa", "Tiffany", "Tina", "Toni", "Tonya",
    "Tracy", "Valerie", "Vanessa", "Vera", "Veronica", "Vicki", "Victoria", "Viola", "Violet", "Virginia",
    "Vivian", "Wanda", "Wendy", "Whitney", "Willie", "Wilma", "Yolanda", "Yvonne"
};

// Of at most 11 characters.
constexpr std::array<std::string_view, 298> RandomizerMaleNameTable{
    "Aaron", "Adam", "Adrian", "Alan", "Albert", "Alberto", "Alex", "Alexander", "Alfred", "Allen", "Alonzo",
    "Alton", "Alvin", "Andre", "Andrew", "Andy", "Angel", "Anthony", "Antonio", "Arnold", "Arthur", "Barry", "Ben",
    "Benjamin", "Bennie", "Bernard", "Bert", "Bill", "Billy", "Bobby", "Boyd", "Brad", "Bradley", "Brandon",
    "Brett", "Brian", "Bruce", "Bryan", "Byron", "Calvin", "Carl", "Carlos", "Cecil", "Chad", "Charles", "Charlie",
    "Chester", "Chris", "Christopher", "Clarence", "Clark", "Claude", "Clayton", "Clifford", "Clinton", "Clyde",
    "Cody", "Corey", "Craig", "Curtis", "Dale", "Dallas", "Dan", "Daniel", "Danny", "Darrell", "Darren", "Darryl",
    "Dave", "David", "Dean", "Delbert", "Dennis", "Derek", "Derrick", "Dominic", "Don", "Donald", "Douglas",
    "Duane", "Dustin", "Dwayne", "Dwight", "Earl", "Eddie", "Edgar", "Edward", "Edwin", "Elbert", "Elmer",
    "Emmett", "Eric", "Erik", "Ernest", "Ervin", "Eugene", "Everett", "Felix", "Fernando", "Floyd", "Forrest",
    "Francis", "Francisco", "Frank", "Franklin", "Fred", "Frederick", "Gabriel", "Garrett", "Gary", "Gene",
    "George", "Gerald", "Gilbert", "Glen", "Glenn", "Gordon", "Grady", "Grant", "Greg", "Gregory", "Guy", "Harold",
    "Harry", "Harvey", "Hector", "Henry", "Herbert", "Herman", "Homer", "Horace", "Howard", "Hugh", "Ian", "Irvin",
    "Isaac", "Jack", "Jacob", "Jaime", "James", "Jamie", "Jared", "Jason", "Javier", "Jay", "Jeff", "Jeffery",
    "Jeffrey", "Jerald", "Jeremy", "Jerome", "Jerry", "Jesse", "Jesus", "Jim", "Jimmy", "Joe", "Joel", "John",
    "Johnny", "Jon", "Jonathan", "Jorge", "Jose", "Joseph", "Joshua", "Juan", "Julian", "Justin", "Karl", "Keith",
    "Kelly", "Kenneth", "Kevin", "Kurt", "Kyle", "Lance", "Larry", "Lawrence", "Lee", "Leo", "Leon", "Leonard",
    "Leroy", "Leslie", "Lester", "Lewis", "Lloyd", "Lonnie", "Louis", "Lowell", "Luis", "Luther", "Lyle", "Manuel",
    "Marc", "Marcus", "Mario", "Mark", "Marlon", "Marshall", "Martin", "Marvin", "Mathew", "Matthew", "Maurice",
    "Max", "Melvin", "Michael", "Micheal", "Miguel", "Mike", "Milton", "Mitchell", "Morris", "Myron", "Nathan",
    "Nathaniel", "Neil", "Nelson", "Nicholas", "Norman", "Ollie", "Oscar", "Otis", "Patrick", "Paul", "Pedro",
    "Percy", "Perry", "Peter", "Philip", "Phillip", "Ralph", "Ramon", "Randall", "Randy", "Ray", "Raymond", "Rex",
    "Ricardo", "Richard", "Rick", "Ricky", "Robert", "Roberto", "Rodney", "Roger", "Roland", "Ron", "Ronald",
    "Ronnie", "Ross", "Roy", "Rudy", "Russell", "Ryan", "Salvador", "Sam", "Samuel", "Scott", "Sean", "Seth",
    "Shane", "Shawn", "Sherman", "Sidney", "Stanley", "Stephen", "Steve", "Steven", "Stuart", "Ted", "Terrance",
    "Terry", "Theodore", "Thomas", "Tim", "Timothy", "Todd", "Tom", "Tommy", "Tony", "Travis", "Troy", "Tyler",
    "Vernon", "Victor", "Vincent", "Wade", "Walter", "Warren", "Wayne", "Wesley", "Willard", "William", "Willie",
    "Zachary"
};

} // namespace

// The span covers 400 entries, so valid indexes run from 0 to 399. Its size comes from the array,
// and a caller that uses `size()` needs no change when the table grows. The position of a name is
// not a lasting id: putting a new name before "Adams" would move "Adams" from index 0 to 1, and
// the names after it likewise, so a choice made by index would then give a different surname.
std::span<const std::string_view> randomizerSurnames()
{
    // The array converts to a span, which is just a pointer and a length, so no names are copied.
    // The result stays valid for the whole run, because the table and the string literals its
    // views point to have static storage. A table declared as an ordinary local variable here
    // would leave the caller with a dangling span.
    return RandomizerSurnameTable;
}

// Covers 300 entries, indexes 0 to 299. The list is separate from the male one and differs in
// length, so an index drawn for this span must not be reused there: 299 is the last name here but
// lies beyond the end of the male list.
std::span<const std::string_view> randomizerFemaleNames()
{
    // The elements are `const`, so a caller cannot alter the shared table through the span. To
    // change a name it has to make its own string from the view.
    return RandomizerFemaleNameTable;
}

// Covers 298 entries, indexes 0 to 297. A caller has to take the limit from this span's own
// `size()`, because `span` does not check the index given to `operator[]`, and reading at 298
// would be undefined behavior. "Christopher" needs 11 characters, so a field sized for the 10 of
// the surname list would cut it short.
std::span<const std::string_view> randomizerMaleNames()
{
    // Repeated calls give spans over the same storage, so views taken from an earlier call stay
    // usable and there is no need to keep a copy of the list.
    return RandomizerMaleNameTable;
}

} // namespace corlane::cormisc
