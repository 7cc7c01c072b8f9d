<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>Cli</name>
    <message>
        <source>Leaves feedback on the auction site without the window, on the window&apos;s own settings and files.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>usage: tolvam-cli COMMAND [OPTIONS]   (tolvam-cli COMMAND --help)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Commands:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>unknown command &quot;%1&quot;; the commands are: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lists the transactions awaiting feedback.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Leaves positive feedback for the transactions awaiting it, one after another.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Prints the feedback history: every feedback posted by the window or the command line.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The user id to sign in with.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Only transactions that ended more than DAYS days ago.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Only transactions that ended before DATE (month/day/year).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Read the password from the first line of standard input (otherwise the saved password).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Output format: %1 (default %2).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The one comment for every feedback.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A comment drawn from the comment list for each feedback.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print each partner with the comment it would get; post nothing.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Leave feedback for at most N transactions.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Only feedback posted from DATE on: 2026-12-16 or 12/16/2026 (from local midnight), or an ISO 8601 time.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>unexpected argument &quot;%1&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--user ID is required</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no password: give it on standard input with --password-stdin, or save it in the window&apos;s sign-in</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>give --older-than or --before, not both</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--older-than needs a number of days from 0 to 36500, not &quot;%1&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--before: the date &quot;%1&quot; cannot be read; write it as month/day/year, for example 4/20/2003</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--format must be one of: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>give exactly one of --comment TEXT and --random</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--comment needs a text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--limit needs a positive number, not &quot;%1&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--random: the comment list %1 holds no comment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--since: the date &quot;%1&quot; cannot be read; write it as 2026-12-16, 12/16/2026 or 2026-12-16T09:30:00</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the feedback history cannot be read: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the site did not list the transactions: not signed in</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ErrorReport</name>
    <message>
        <source>This error has been pasted to your clipboard.  Please email it to </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Application Error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Attempt to resume?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Attempt to resume application</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>

The report has also been saved in %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Grid</name>
    <message>
        <source>Left on %1 with &quot;%2&quot;; the site still lists it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>User ID</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Title</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Item#</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>End Time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TransactID</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>History</name>
    <message>
        <source>The feedback history %1 was not a database it could read. It was renamed to %2 and a new history was started.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The feedback history could not be written: %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>User ID</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Partner</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Item#</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TransactID</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Title</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Comment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Outcome</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failure</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>left</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>could not be left</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>refused by the site</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the SQLite driver of Qt (QSQLITE) is not installed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the folder %1 could not be created</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is not a database and could not be renamed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it was written by a newer version of the program (schema %1, this one knows %2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>its journal could not be switched to WAL (it is %1)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HistoryWindow</name>
    <message>
        <source>Feedback history...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Feedback History (1 row)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Feedback History (%1 rows)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Search:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>partner, item, title or comment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export CSV...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export CSV</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CSV files (*.csv);;All files (*)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The history could not be saved in %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The feedback history cannot be shown: %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Net</name>
    <message>
        <source>Login appears to have failed. Check userid or password.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Login Failed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Login failed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Retrieving </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> byte.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Retrieval complete.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Still executing last request.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The address is not a valid web address: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The request timed out after %1 seconds.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The response is larger than 32 MiB.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The site answered with HTTP status %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The request was cancelled.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The site redirected to another address: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The site redirected more than %1 times.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The site&apos;s answer is not valid HTTP.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The site closed the connection before its answer was complete.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Retrieval</name>
    <message>
        <source>60 Days</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>30 Days</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>15 Days</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>-- Feedbacks Retrieved</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Feedbacks Retrieved.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> -- COMPLETE.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> -- STOPPED.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Opening feedback page </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Feedback page retrieved.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Parsing stage 1...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Parsing stage 1 complete.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Need to login...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Completed Retrieval of Feedback # </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Date threshold reached.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Feedback retrieval complete.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You must login first.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The date %1 cannot be read. Write it as month/day/year, for example 4/20/2003, or choose All.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stopped: the site repeated page %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stopped: the site still listed transactions after page %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Retrieval stopped.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a search cannot start at position %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a backward search cannot start at position %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a cut cannot start at position %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a cut cannot be %1 characters long</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The page has no pass field (name=&quot;pass): it is not a page of transactions.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The pass field has no closing double quote after its &quot;.&quot;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No &apos;&gt;&apos; before the record at position %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The type of the record at position %1 has no end: a &apos;&lt;&apos; follows its &apos;&gt;&apos; too closely.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No link end after the type of the record at position %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The user id of the record at position %1 has no end.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No link end after &quot;Item Title:&quot; of the record at position %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The title of the record at position %1 has no &apos;&gt;&apos; before it but the page&apos;s first.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The title of the record at position %1 has no end.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The item number of the record at position %1 has no end: no double quote after its &quot;item=&quot;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No second &quot;&lt;/FONT&gt;&quot; after &quot;Time:&quot; of the record at position %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The end time of the record at position %1 has no end.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The end time &quot;%2&quot; of the record at position %1 is not a date.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The date box holds &quot;%1&quot;, which is not a date; write it as month/day/year, e.g. 4/20/2003.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The transaction id of the record at position %1 has no end: no value in double quotes after &quot;TransactID&quot;.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>The setting passwordFileKey in %1 is empty. An empty key would not protect the saved password, so the default key is used.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Shell</name>
    <message>
        <source>Tolvamere - by Quiverly Software</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Login</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Get Feedback</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>older than</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Random (from list)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Leave Feedback For All Listed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>or</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Leave Feedback For Selected</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>-- Feedbacks Retrieved</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Comment for this transaction...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear comment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Leave feedback for the rows not yet left</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Comment for this transaction</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Comment for %1, posted instead of the chosen one:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The item page could not be opened: no web browser is set up.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Step 1 - Login - Provide your ebay user id and password.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You can optionally save your password by checking &apos;Save Password For Future Use&apos;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Step 2 -Get Feedback -Click the &apos;Get Feedback&apos; button and the grid will fill with outstanding feedback.  By filling out the date field, you can limit the feedback returned to just transactions before that date.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Step 3 -Select Feedback - Select the random feedback option to leave feedback from a list of various feedback choices.  (You can manage the provided list by clicking the     button.)  Or, you may fill out the feedback field to leave just that specified feedback for each person in that list.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Step 4 -Leave Feedback - The program will leave the feedbacks and offer a report of its results.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TIP: Double click on any line of the grid to pop open a browser window that directs you straight to that auction.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>For additional help/comments, feel free to e-mail:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SignIn</name>
    <message>
        <source>Logging in to auction site...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Login complete.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Login</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>User ID</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Password</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save Password For Future Use</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>user ID</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>password</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The %1 contains the character &quot;%2&quot;, which the auction site cannot receive. Please type it without that character.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The password could not be saved in %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The saved password could not be deleted from %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Submission</name>
    <message>
        <source>The comment list could not be read from %1: %2

The file was left as it is; it is replaced only if you change the list here.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The comment list could not be saved in %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Feedbacks</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add feedback:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add Feedback</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit feedback:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit Feedback</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The comment holds &quot;%1&quot;, which the comment list cannot store. Nothing was changed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You need to get some feedback first.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Leave Feedback Error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You must select a transaction first.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Leave Feedback</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You tried to specify blank feedback!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Blank Feedback</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your comment list is empty. Add comments with the ... button, or type a comment.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Leaving feed feedback for </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Left feed feedback for </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not leave feedback for </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The comment or user id holds &quot;%1&quot;, which the site&apos;s code page cannot carry.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Feedback operation complete.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%v of %m</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> has been left:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> could not be left:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> skipped, left before on %1:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stopping after this feedback...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The site refused the feedback for %1. Sign in again, then leave feedback for the rows not yet left.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 of these transactions were left before. Leave feedback for them again?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the site answered that the session is not valid</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the site&apos;s answer did not arrive in full</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stopped after %1 of %2; %3 not attempted.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Feedback Results</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 left, %2 could not be left.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 left, %2 could not be left, %3 not attempted.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
