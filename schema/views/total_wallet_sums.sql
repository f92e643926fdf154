-- Per wallet: income, expense and the balance from the initial balance.
CREATE VIEW total_wallet_sums AS
SELECT
  w.id AS wallet_id, w.name AS wallet_name, w.currency_code, w.currency_symbol,
  COALESCE(sum(CASE WHEN c.type = 'Income' THEN i.amount END), 0) AS total_income,
  COALESCE(sum(CASE WHEN c.type = 'Expense' THEN i.amount END), 0) AS total_expense,
  COALESCE(w.initial_balance, 0) + COALESCE(sum(CASE WHEN c.type = 'Income' THEN i.amount END), 0)
    - COALESCE(sum(CASE WHEN c.type = 'Expense' THEN i.amount END), 0) AS balance
FROM wallet w
LEFT JOIN input i ON i.wallet_id = w.id
LEFT JOIN category c ON c.id = i.category_id
GROUP BY w.id;
