-- Budgets with every wallet they cover: the rows of budget_category_links_flat_view
-- (one per budget, covered wallet and category), under the name the budget
-- computations read.
CREATE VIEW budget_multi_wallet_flat_view AS
SELECT
  budget_id, budget_title, budget_amount, budget_recurrence, budget_start_date, created_at,
  user_id, category_id, category_title, category_type, category_icon_url,
  wallet_id, wallet_name, currency_code, currency_symbol
FROM budget_category_links_flat_view;
